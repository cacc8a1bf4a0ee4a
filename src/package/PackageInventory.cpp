/*
 * Reads a package's values and blob sizes into a PackageInventory without writing files.
 * ReadPackageInventory does the one pass over the layout, and an InventoryReach tells it how far
 * to go, which first cards to keep and what to run between the card sets and the model.
 * ReadAsListRow and ReadAsDetails are two such settings, both decoding a card through DecodeCard.
 * ExtractedFiles then turns the result into the file names and sizes an extraction would give.
 */
#include "package/PackageInventory.h"

#include "imaging/TGA.h"
#include "package/PackageDetails.h"
#include "package/PackageLayout.h"
#include "package/PackageReader.h"
#include "package/PlainName.h"
#include "platform/Stream.h"

namespace morvex {

namespace {

// Passes over a blob, or keeps its bytes when asked; its size either way.
std::uint64_t TakeBlob(PackageReader& reader, bool keep, std::vector<std::uint8_t>& into) {
    // A blob passed over leaves the buffer untouched.
    if (!keep) return reader.SkipBlob();
    reader.ReadBlob(into);
    return into.size();
}

std::vector<std::string> ReadLines(PackageReader& reader) {
    std::vector<std::string> lines;
    const std::int32_t count = reader.ReadInteger();
    for (std::int32_t i = 0; i < count; ++i) lines.push_back(reader.ReadString());
    return lines;
}

}  // namespace

// The lists in `into` are appended to and never cleared, so it must come in fresh or two packages
// would mix.
void ReadPackageInventory(const std::string& fileName, InventoryReach reach, PackageInventory& into) {
    PackageReader reader(fileName);
    into.formatTag = reader.ReadString();
    SkipHeader(reader);
    for (int i = 0; i < kDisplayStringCount; ++i) into.captions.push_back(reader.ReadString());
    SkipExtras(reader);

    const std::int32_t cardSets = reader.ReadInteger();
    for (std::int32_t k = 0; k < cardSets; ++k) {
        reader.ReadString();  // the card set's name
        CardSetSizes sizes;
        sizes.infoCard = TakeBlob(reader, k == 0 && reach.keepInfoCard0, into.infoCard0);
        sizes.unitCard = TakeBlob(reader, k == 0 && reach.keepUnitCard0, into.unitCard0);
        into.cardSets.push_back(sizes);
    }
    // An exception from the callback ends the read here, with modelSize still empty.
    if (reach.afterCardSets) reach.afterCardSets(into);
    into.modelSize = reader.SkipBlob();

    const std::int32_t textures = reader.ReadInteger();
    for (std::int32_t i = 0; i < textures; ++i) {
        const std::string faction = reader.ReadString();
        if (!IsPlainName(faction)) throw NotPlainFactionError(faction);
        // Entered before its blob is passed, so when SkipBlob fails the faction is still listed,
        // with size 0.
        into.textures.push_back({faction, 0});
        into.textures.back().size = reader.SkipBlob();
    }
    // Stopping here leaves `whole` false, although nothing failed.
    if (!reach.toTheEnd) return;

    into.modelName = reader.ReadString();
    into.skeletonName = reader.ReadString();
    into.flag = reader.ReadBoolean();
    into.modelEntryLines = ReadLines(reader);
    into.unitEntryLines = ReadLines(reader);
    into.unitNameLines = ReadLines(reader);
    into.whole = true;
}

void ReadAsListRow(const std::string& fileName, PackageInventory& into) {
    InventoryReach reach;
    reach.toTheEnd = false;
    reach.keepUnitCard0 = true;
    reach.afterCardSets = [](const PackageInventory& read) {
        // The bitmap is dropped; the decoding is done for the exception a bad card raises.
        if (!read.cardSets.empty()) DecodeCard(read.unitCard0);
    };
    ReadPackageInventory(fileName, std::move(reach), into);
}

void ReadAsDetails(const std::string& fileName, PackageInventory& into, bool keepUnitCard) {
    InventoryReach reach;
    reach.keepInfoCard0 = true;
    reach.keepUnitCard0 = keepUnitCard;
    reach.afterCardSets = [](const PackageInventory& read) {
        if (!read.cardSets.empty()) DecodeCard(read.infoCard0);
    };
    ReadPackageInventory(fileName, std::move(reach), into);
}

Bitmap DecodeCard(const std::vector<std::uint8_t>& bytes) {
    MemoryReadStream stream(bytes.data(), bytes.size());
    TTGAImage card;
    card.LoadTGA(stream);
    return card;
}

// One card set, a model and two textures give five entries: information card, small card, model,
// then the textures. After a read that failed before the model, no model entry is made.
std::vector<std::pair<std::string, std::uint64_t>> ExtractedFiles(const PackageInventory& package) {
    std::vector<std::pair<std::string, std::uint64_t>> files;
    for (std::size_t k = 0; k < package.cardSets.size(); ++k) {
        files.emplace_back(InfoCardFileName(static_cast<int>(k)), package.cardSets[k].infoCard);
        files.emplace_back(UnitCardFileName(static_cast<int>(k)), package.cardSets[k].unitCard);
    }
    if (package.modelSize) files.emplace_back(kModelFileName, *package.modelSize);
    for (const TextureSize& texture : package.textures)
        files.emplace_back(TextureFileName(texture.faction), texture.size);
    return files;
}

}  // namespace morvex
