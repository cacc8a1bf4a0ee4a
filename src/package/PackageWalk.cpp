#include "package/PackageWalk.h"

#include "package/PackageLayout.h"
#include "package/PackageReader.h"
#include "package/PlainName.h"

namespace morvex {

void WalkPackage(PackageReader& reader, PackageRead& read) {
    read.FormatTag(reader.ReadString());
    SkipHeader(reader);
    for (DetailsCaption caption : {DetailsCaption::UnitTitle, DetailsCaption::SourceMod, DetailsCaption::UnitAuthor,
                                   DetailsCaption::PackAuthor, DetailsCaption::UnitVersion, DetailsCaption::Comment}) {
        read.DisplayString(caption, reader.ReadString());
    }
    SkipExtras(reader);

    const std::int32_t cardSets = reader.ReadInteger();
    for (std::int32_t k = 0; k < cardSets; ++k) {
        reader.ReadString();  // the card set's name
        read.CardSet(k, reader);
    }
    read.AfterCardSets(cardSets);
    read.Model(reader);

    read.BeforeTextures();
    const std::int32_t textures = reader.ReadInteger();
    if (textures > kMaxFactions) throw TooManyFactionsError(textures);
    for (std::int32_t i = 0; i < textures; ++i) {
        const std::string faction = reader.ReadString();
        if (!IsPlainName(faction)) throw NotPlainFactionError(faction);
        read.Texture(faction, reader);
    }
    if (!read.ToTheEnd()) return;

    read.ModelName(reader.ReadString());
    read.SkeletonName(reader.ReadString());
    read.Flag(reader.ReadBoolean());

    read.BeforeLines();
    for (TextBlockKind block : {TextBlockKind::ModelEntry, TextBlockKind::UnitEntry, TextBlockKind::UnitNames}) {
        const std::int32_t lines = reader.ReadInteger();
        for (std::int32_t i = 0; i < lines; ++i) read.Line(block, reader.ReadString());
    }
}

}  // namespace morvex
