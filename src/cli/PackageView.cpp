/*
 * Turns a package file into a PackageView by two routes. ViewPackage reads the package into an
 * inventory and converts that, while ExtractPackage has ShowPackageDetails report to a recorder as
 * it writes the files. Both routes pass the text lines through a TextBlock, so a view holds them
 * in the same form whichever route made it. UnitOf then takes from a view what an install needs.
 */
#include "cli/PackageView.h"

#include "package/PackageDetails.h"
#include "platform/TextBlock.h"

namespace morvex::cli {

namespace {

// Takes what the details show, as the main window's views would.
class ViewRecorder : public PackageDetailsSink {
public:
    // The caption's enum value is its index in captions, so the enum must keep the order listed in
    // PackageView.h. at() throws for a value of 6 or more.
    void SetCaption(DetailsCaption caption, const std::string& text) override {
        view.captions.at(static_cast<std::size_t>(caption)) = text;
    }
    void ClearFactions() override { view.factions.clear(); }
    void AddFaction(const std::string& faction) override { view.factions.push_back(faction); }
    void ClearTextBlocks() override {
        for (TextBlock& block : blocks_) block.Clear();
    }
    // The kind is an unchecked index into three blocks, so its value must be 0, 1 or 2.
    void AddLine(TextBlockKind block, const std::string& line) override {
        blocks_[static_cast<std::size_t>(block)].Add(line);
    }

    // All six captions exist from the start, so they can be set in any order, and one that is not
    // set stays empty.
    ViewRecorder() { view.captions.resize(6); }

    // Call this after ShowPackageDetails has returned: the two model names come from info, not
    // from the sink's calls. The result is a copy of the recorder's view.
    PackageView Finish(const TMorvexPackageInfo& info) {
        view.modelName = info.ModelName;
        view.skeletonName = info.SkeletonName;
        view.modelEntryLines = blocks_[static_cast<std::size_t>(TextBlockKind::ModelEntry)].Lines();
        view.unitEntryLines = blocks_[static_cast<std::size_t>(TextBlockKind::UnitEntry)].Lines();
        view.unitNameLines = blocks_[static_cast<std::size_t>(TextBlockKind::UnitNames)].Lines();
        return view;
    }

    PackageView view;

private:
    TextBlock blocks_[3];
};

}  // namespace

std::vector<std::string> MemoLines(const std::vector<std::string>& added) {
    TextBlock block;
    for (const std::string& line : added) block.Add(line);
    return block.Lines();
}

UnitToInstall UnitOf(const PackageView& package) {
    UnitToInstall unit;
    // The title is the first caption. A view without captions leaves the title as it was, since
    // front() on an empty vector is undefined.
    if (!package.captions.empty()) unit.title = package.captions.front();
    unit.modelEntryLines = package.modelEntryLines;
    unit.unitEntryLines = package.unitEntryLines;
    unit.unitNameLines = package.unitNameLines;
    unit.modelName = package.modelName;
    unit.skeletonName = package.skeletonName;
    unit.factions = package.factions;
    return unit;
}

PackageView ViewOf(const PackageInventory& package) {
    PackageView view;
    view.captions = package.captions;
    // The faction list follows the textures: one entry for each, in their order, with repeated
    // names kept.
    for (const TextureSize& texture : package.textures) view.factions.push_back(texture.faction);
    view.modelName = package.modelName;
    view.skeletonName = package.skeletonName;
    view.modelEntryLines = MemoLines(package.modelEntryLines);
    view.unitEntryLines = MemoLines(package.unitEntryLines);
    view.unitNameLines = MemoLines(package.unitNameLines);
    return view;
}

PackageView ViewPackage(const std::string& path) {
    PackageInventory package;
    ReadAsDetails(path, package);
    return ViewOf(package);
}

// The recorder and info are both filled during the one call, so Finish has to come last.
PackageView ExtractPackage(const std::string& path, const std::string& folder) {
    ViewRecorder recorder;
    TMorvexPackageInfo info;
    ShowPackageDetails(path, folder, info, recorder);
    return recorder.Finish(info);
}

}  // namespace morvex::cli
