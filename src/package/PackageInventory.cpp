#include "package/PackageInventory.h"

#include "imaging/TGA.h"
#include "package/PackageDetails.h"
#include "package/PackageReader.h"
#include "package/PackageWalk.h"
#include "platform/Stream.h"

namespace morvex {

namespace {

// Passes over a blob, or keeps its bytes when asked; its size either way.
std::uint64_t TakeBlob(PackageReader& reader, bool keep, std::vector<std::uint8_t>& into) {
    if (!keep) return reader.SkipBlob();
    reader.ReadBlob(into);
    return into.size();
}

// The inventory's side of the walk: every value into the inventory, the blobs passed over or kept as the reach asks.
class InventoryRead : public PackageRead {
public:
    InventoryRead(InventoryReach& reach, PackageInventory& into) : reach_(reach), into_(into) {}

    void FormatTag(const std::string& tag) override { into_.formatTag = tag; }
    void DisplayString(DetailsCaption, const std::string& text) override { into_.captions.push_back(text); }
    void CardSet(std::int32_t k, PackageReader& reader) override {
        CardSetSizes sizes;
        sizes.infoCard = TakeBlob(reader, k == 0 && reach_.keepInfoCard0, into_.infoCard0);
        sizes.unitCard = TakeBlob(reader, k == 0 && reach_.keepUnitCard0, into_.unitCard0);
        into_.cardSets.push_back(sizes);
    }
    void AfterCardSets(std::int32_t) override {
        if (reach_.afterCardSets) reach_.afterCardSets(into_);
    }
    void Model(PackageReader& reader) override { into_.modelSize = reader.SkipBlob(); }
    void Texture(const std::string& faction, PackageReader& reader) override {
        into_.textures.push_back({faction, 0});
        into_.textures.back().size = reader.SkipBlob();
    }
    bool ToTheEnd() const override { return reach_.toTheEnd; }
    void ModelName(const std::string& name) override { into_.modelName = name; }
    void SkeletonName(const std::string& name) override { into_.skeletonName = name; }
    void Flag(bool flag) override { into_.flag = flag; }
    void Line(TextBlockKind block, const std::string& line) override {
        switch (block) {
            case TextBlockKind::ModelEntry:
                into_.modelEntryLines.push_back(line);
                break;
            case TextBlockKind::UnitEntry:
                into_.unitEntryLines.push_back(line);
                break;
            case TextBlockKind::UnitNames:
                into_.unitNameLines.push_back(line);
                break;
        }
    }

private:
    InventoryReach& reach_;
    PackageInventory& into_;
};

}  // namespace

void ReadPackageInventory(const std::string& fileName, InventoryReach reach, PackageInventory& into) {
    PackageReader reader(fileName);
    InventoryRead read(reach, into);
    WalkPackage(reader, read);
    into.whole = read.ToTheEnd();
}

void ReadAsListRow(const std::string& fileName, PackageInventory& into) {
    InventoryReach reach;
    reach.toTheEnd = false;
    reach.keepUnitCard0 = true;
    reach.afterCardSets = [](const PackageInventory& read) {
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
