#pragma once
// The package being viewed, as one record: what the details read from it, kept by the main window while it is
// selected and handed to the install dialog, and what the command line's show, check and install take of a package.
// The install takes its text blocks from here too, unless the user edited them in the main window's memos.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "package/PackageInventory.h"

namespace morvex {

// Where the picture of the unit is that the install dialog shows; the install needs a card it can show.
enum class DialogCard {
    NotShown,      // no dialog shows this unit: one handed to the install by a caller of its own
    InTempFolder,  // "#UNIT_0.TGA" in the temp folder: the package's own once the details wrote it, or for a package
                   // without card sets the one an earlier package left there
    InRecord,      // unitCard: the package's first small card, read without extracting anything
};

struct ViewedPackage {
    std::string packageFile;            // the package's file name without its folder, for the install history
    std::vector<std::string> captions;  // the unit's title, source mod, unit author, pack author, unit version, comment
    std::size_t cardSets = 0;
    std::vector<std::string> factions;  // in package order; the cards go with them by position
    std::string modelName;
    std::string skeletonName;
    bool flag = false;  // kept as the package says; nothing acts on it
    // The three text blocks, their lines as the memos give them back.
    std::vector<std::string> modelEntryLines;
    std::vector<std::string> unitEntryLines;
    std::vector<std::string> unitNameLines;
    DialogCard dialogCard = DialogCard::NotShown;
    std::vector<std::uint8_t> unitCard;  // with DialogCard::InRecord

    // The unit's title as the details show it; empty before the captions are read.
    std::string Title() const { return captions.empty() ? std::string() : captions.front(); }
};

// The record of a package read whole into an inventory with its first small card kept (ReadAsDetails with
// keepUnitCard).
ViewedPackage ViewOf(const PackageInventory& package);

// Reads the package without writing anything, failing where the details would: its information card is decoded.
// Its first small card is kept for the install dialog.
ViewedPackage ViewPackage(const std::string& path);

// The lines a memo gives back after each of these lines was added to it.
std::vector<std::string> MemoLines(const std::vector<std::string>& added);

}  // namespace morvex
