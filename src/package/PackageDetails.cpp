/*
 * Reads a package once from front to back, sending its texts to the sink and its blobs to files in
 * the temp folder. The file has no index, so the order of the calls is the layout itself: each
 * value must be taken, even one that is dropped, or the next read starts in the wrong place. File
 * names come from the card set's number or the faction's name.
 */
#include "package/PackageDetails.h"

#include <cstdint>

#include "imaging/Picture.h"
#include "package/PackageLayout.h"
#include "package/PackageReader.h"
#include "package/PlainName.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

namespace morvex {

std::string InfoCardFileName(int cardSet) {
    return "UNIT_INFO_" + IntToStr(cardSet) + ".TGA";
}
std::string UnitCardFileName(int cardSet) {
    return "#UNIT_" + IntToStr(cardSet) + ".TGA";
}
std::string TextureFileName(const std::string& faction) {
    return "UNIT_TEXTURE_" + faction + ".TGA.DDS";
}

// A faction name becomes part of file and folder names; a package that breaks this is not a valid package.
Exception NotPlainFactionError(const std::string& faction) {
    return Exception(Utf8ToAnsi("Недопустимое имя фракции в пакете: \"") + faction + "\"");
}

void ShowPackageDetails(const std::string& fileName, const std::string& tempFolder, TMorvexPackageInfo& info,
                        PackageDetailsSink& sink) {
    PackageReader reader(fileName);
    reader.ReadString();  // the format tag: every package is read with the same layout
    SkipHeader(reader);
    // The six captions stand in file order and take up exactly the run of display strings that
    // SkipDisplayStrings would pass over.
    for (DetailsCaption caption : {DetailsCaption::UnitTitle, DetailsCaption::SourceMod, DetailsCaption::UnitAuthor,
                                   DetailsCaption::PackAuthor, DetailsCaption::UnitVersion, DetailsCaption::Comment}) {
        sink.SetCaption(caption, reader.ReadString());
    }
    SkipExtras(reader);

    const std::int32_t cardSets = reader.ReadInteger();
    for (std::int32_t k = 0; k < cardSets; ++k) {
        reader.ReadString();  // the card set's name
        reader.ReadBlobToFile(tempFolder + InfoCardFileName(k));
        reader.ReadBlobToFile(tempFolder + UnitCardFileName(k));
    }
    // Decoded from the file just written for card set 0; with no card sets nothing is shown.
    if (cardSets > 0) sink.ShowInfoCard(LoadPictureFromFile(tempFolder + InfoCardFileName(0)));

    reader.ReadBlobToFile(tempFolder + kModelFileName);

    sink.ClearFactions();
    std::string factionList;
    const std::int32_t textures = reader.ReadInteger();
    for (std::int32_t i = 0; i < textures; ++i) {
        const std::string faction = reader.ReadString();
        // Tested before the name reaches the sink or a path, so a refused name creates no file.
        if (!IsPlainName(faction)) throw NotPlainFactionError(faction);
        sink.AddFaction(faction);
        factionList += faction + ", ";
        reader.ReadBlobToFile(tempFolder + TextureFileName(faction));
    }

    // Reached only after every blob is extracted: an earlier failure leaves info as the caller
    // passed it.
    info.ModelName = reader.ReadString();
    info.FileName = LastComponent(fileName);
    info.SkeletonName = reader.ReadString();
    info.Flag = reader.ReadBoolean();

    sink.ClearTextBlocks();
    for (TextBlockKind block : {TextBlockKind::ModelEntry, TextBlockKind::UnitEntry, TextBlockKind::UnitNames}) {
        const std::int32_t lines = reader.ReadInteger();
        for (std::int32_t i = 0; i < lines; ++i) sink.AddLine(block, reader.ReadString());
    }
    reader.Close();
    sink.SetFactionList(factionList);
}

}  // namespace morvex
