#include "package/PackageDetails.h"

#include <cstdint>

#include "imaging/Picture.h"
#include "package/PackageReader.h"
#include "package/PackageWalk.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/TextBlock.h"
#include "platform/Translation.h"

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
    return Exception(Translate(MORVEX_TEXT("morvex", "Недопустимое имя фракции в пакете: \"")) + faction + "\"");
}

Exception TooManyFactionsError(std::int64_t count) {
    // The count the package gives, then the most a package may hold.
    return Exception(Translate(
        MORVEX_TEXT("morvex", "Пакет повреждён: в нём %s фракций, а больше %s не бывает. Соберите пакет заново."),
        {std::to_string(count), std::to_string(kMaxFactions)}));
}

namespace {

// The details' side of the walk: the captions, the card and the text blocks to the sink, the same to the record, and
// every blob into the temp folder.
class DetailsRead : public PackageRead {
public:
    DetailsRead(const std::string& fileName, const std::string& tempFolder, ViewedPackage& record,
                PackageDetailsSink& sink)
        : fileName_(fileName), tempFolder_(tempFolder), record_(record), sink_(sink) {}

    void DisplayString(DetailsCaption caption, const std::string& text) override {
        const auto at = static_cast<std::size_t>(caption);
        if (record_.captions.size() <= at) record_.captions.resize(at + 1);
        record_.captions[at] = text;
        sink_.SetCaption(caption, text);
    }
    void CardSet(std::int32_t k, PackageReader& reader) override {
        reader.ReadBlobToFile(tempFolder_ + InfoCardFileName(k));
        reader.ReadBlobToFile(tempFolder_ + UnitCardFileName(k));
    }
    void AfterCardSets(std::int32_t count) override {
        record_.cardSets = static_cast<std::size_t>(count);
        // The dialog shows what the temp folder now holds under the first small card's name.
        record_.dialogCard = DialogCard::InTempFolder;
        record_.unitCard.clear();
        if (count > 0) sink_.ShowInfoCard(LoadPictureFromFile(tempFolder_ + InfoCardFileName(0)));
    }
    void Model(PackageReader& reader) override { reader.ReadBlobToFile(tempFolder_ + kModelFileName); }
    void BeforeTextures() override {
        record_.factions.clear();
        sink_.ClearFactions();
    }
    void Texture(const std::string& faction, PackageReader& reader) override {
        record_.factions.push_back(faction);
        sink_.AddFaction(faction);
        factionList_ += faction + ", ";
        reader.ReadBlobToFile(tempFolder_ + TextureFileName(faction));
    }
    void ModelName(const std::string& name) override {
        record_.modelName = name;
        record_.packageFile = LastComponent(fileName_);
    }
    void SkeletonName(const std::string& name) override { record_.skeletonName = name; }
    void Flag(bool flag) override { record_.flag = flag; }
    void BeforeLines() override {
        for (TextBlock& block : blocks_) block.Clear();
        sink_.ClearTextBlocks();
    }
    void Line(TextBlockKind block, const std::string& line) override {
        blocks_[static_cast<std::size_t>(block)].Add(line);
        sink_.AddLine(block, line);
    }

    const std::string& FactionList() const { return factionList_; }
    // Once the whole package has been read.
    void FinishTextBlocks() {
        record_.modelEntryLines = blocks_[static_cast<std::size_t>(TextBlockKind::ModelEntry)].Lines();
        record_.unitEntryLines = blocks_[static_cast<std::size_t>(TextBlockKind::UnitEntry)].Lines();
        record_.unitNameLines = blocks_[static_cast<std::size_t>(TextBlockKind::UnitNames)].Lines();
    }

private:
    const std::string& fileName_;
    const std::string& tempFolder_;
    ViewedPackage& record_;
    PackageDetailsSink& sink_;
    std::string factionList_;
    TextBlock blocks_[3];  // as the memos hold them
};

}  // namespace

void ShowPackageDetails(const std::string& fileName, const std::string& tempFolder, ViewedPackage& record,
                        PackageDetailsSink& sink) {
    PackageReader reader(fileName);
    DetailsRead read(fileName, tempFolder, record, sink);
    WalkPackage(reader, read);
    reader.Close();
    read.FinishTextBlocks();
    sink.SetFactionList(read.FactionList());
}

ViewedPackage ExtractPackage(const std::string& fileName, const std::string& tempFolder) {
    ViewedPackage record;
    PackageDetailsSink nothingShown;
    ShowPackageDetails(fileName, tempFolder, record, nothingShown);
    return record;
}

}  // namespace morvex
