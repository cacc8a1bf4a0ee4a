#pragma once
// A package as the windows hold it once it has been viewed: the details' captions, the faction list, the model's
// names and the three text blocks, their lines as the memos give them back to the install.

#include <string>
#include <vector>

#include "install/InstallRequest.h"
#include "package/PackageInventory.h"

namespace morvex::cli {

struct PackageView {
    std::vector<std::string> captions;  // the unit's title, source mod, unit author, pack author, unit version, comment
    std::vector<std::string> factions;
    std::string modelName;
    std::string skeletonName;
    std::vector<std::string> modelEntryLines;
    std::vector<std::string> unitEntryLines;
    std::vector<std::string> unitNameLines;
};

// What the install takes of the package viewed.
UnitToInstall UnitOf(const PackageView& package);

// The view of a package read whole into an inventory.
PackageView ViewOf(const PackageInventory& package);

// Reads the package without writing anything, failing where the details would: its information card is decoded.
PackageView ViewPackage(const std::string& path);

// Reads the package as the details do, writing its cards, model and textures into folder (ending in a delimiter).
PackageView ExtractPackage(const std::string& path, const std::string& folder);

// The lines a memo gives back after each of these lines was added to it.
std::vector<std::string> MemoLines(const std::vector<std::string>& added);

}  // namespace morvex::cli
