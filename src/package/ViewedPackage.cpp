#include "package/ViewedPackage.h"

#include "platform/TextBlock.h"

namespace morvex {

std::vector<std::string> MemoLines(const std::vector<std::string>& added) {
    TextBlock block;
    for (const std::string& line : added) block.Add(line);
    return block.Lines();
}

ViewedPackage ViewOf(const PackageInventory& package) {
    ViewedPackage view;
    view.captions = package.captions;
    view.cardSets = package.cardSets.size();
    for (const TextureSize& texture : package.textures) view.factions.push_back(texture.faction);
    view.modelName = package.modelName;
    view.skeletonName = package.skeletonName;
    view.flag = package.flag;
    view.modelEntryLines = MemoLines(package.modelEntryLines);
    view.unitEntryLines = MemoLines(package.unitEntryLines);
    view.unitNameLines = MemoLines(package.unitNameLines);
    // A package without card sets leaves the dialog the card the temp folder holds under that name.
    if (view.cardSets > 0) {
        view.dialogCard = DialogCard::InRecord;
        view.unitCard = package.unitCard0;
    } else {
        view.dialogCard = DialogCard::InTempFolder;
    }
    return view;
}

ViewedPackage ViewPackage(const std::string& path) {
    PackageInventory package;
    ReadAsDetails(path, package, true);
    return ViewOf(package);
}

}  // namespace morvex
