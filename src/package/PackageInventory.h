#pragma once
// A package read without extracting anything: its values, and the sizes of the blobs the details would write into
// the temp folder. The big blobs are passed over rather than read, so a package of any size costs a few small reads.
// The command line lists and shows packages and checks an install this way, without touching the temp folder.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "imaging/Bitmap.h"

namespace morvex {

struct CardSetSizes {
    std::uint64_t infoCard = 0;
    std::uint64_t unitCard = 0;
};

struct TextureSize {
    std::string faction;
    std::uint64_t size = 0;
};

// Each field is set as soon as it has been read, so after a failure it holds what came before.
struct PackageInventory {
    std::optional<std::string> formatTag;
    std::vector<std::string> captions;  // the unit's title to the comment, in the details' order
    std::vector<CardSetSizes> cardSets;
    std::vector<std::uint8_t> infoCard0;  // card set 0's cards, when asked for
    std::vector<std::uint8_t> unitCard0;
    std::optional<std::uint64_t> modelSize;
    std::vector<TextureSize> textures;  // the faction list, in package order
    std::string modelName;
    std::string skeletonName;
    bool flag = false;
    std::vector<std::string> modelEntryLines;
    std::vector<std::string> unitEntryLines;
    std::vector<std::string> unitNameLines;
    bool whole = false;  // read to the end of its layout
};

struct InventoryReach {
    // The package list needs no more than the faction names; the details read on to the text blocks.
    bool toTheEnd = true;
    bool keepInfoCard0 = false;
    bool keepUnitCard0 = false;
    // Called once the card sets have been read, before the model: where the list and the details decode a card, so
    // that a card they refuse is the failure they would report.
    std::function<void(const PackageInventory&)> afterCardSets;
};

// Reads the package file fileName with the details' rules: a faction that is not a plain name ends the read as it
// ends the details. Failures are the package reader's, with `into` holding what was read before.
void ReadPackageInventory(const std::string& fileName, InventoryReach reach, PackageInventory& into);

// The package read as the package list reads it: up to the faction names, with the first small card decoded as the
// row's icon is, so that a card the list refuses ends the read there too.
void ReadAsListRow(const std::string& fileName, PackageInventory& into);

// The package read as the details read it, to the end, with the first information card decoded; nothing is written.
// keepUnitCard keeps the first small card too (the install dialog's picture).
void ReadAsDetails(const std::string& fileName, PackageInventory& into, bool keepUnitCard = false);

// A card as the picture holder decodes a ".TGA" file: the TGA decoder's failures.
Bitmap DecodeCard(const std::vector<std::uint8_t>& bytes);

// The files the details would write into the temp folder for this package, by name, with their sizes, in the order
// they would be written; a later one of the same name replaces an earlier one.
std::vector<std::pair<std::string, std::uint64_t>> ExtractedFiles(const PackageInventory& package);

}  // namespace morvex
