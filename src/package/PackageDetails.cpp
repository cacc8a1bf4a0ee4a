#include "package/PackageDetails.h"

#include <cstdint>

#include "imaging/Picture.h"
#include "package/PackageReader.h"
#include "package/PackageWalk.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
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

// The details' side of the walk: the captions, the card and the text blocks to the sink, the record to info, and
// every blob into the temp folder.
class DetailsRead : public PackageRead {
public:
    DetailsRead(const std::string& fileName, const std::string& tempFolder, TMorvexPackageInfo& info,
                PackageDetailsSink& sink)
        : fileName_(fileName), tempFolder_(tempFolder), info_(info), sink_(sink) {}

    void DisplayString(DetailsCaption caption, const std::string& text) override { sink_.SetCaption(caption, text); }
    void CardSet(std::int32_t k, PackageReader& reader) override {
        reader.ReadBlobToFile(tempFolder_ + InfoCardFileName(k));
        reader.ReadBlobToFile(tempFolder_ + UnitCardFileName(k));
    }
    void AfterCardSets(std::int32_t count) override {
        if (count > 0) sink_.ShowInfoCard(LoadPictureFromFile(tempFolder_ + InfoCardFileName(0)));
    }
    void Model(PackageReader& reader) override { reader.ReadBlobToFile(tempFolder_ + kModelFileName); }
    void BeforeTextures() override { sink_.ClearFactions(); }
    void Texture(const std::string& faction, PackageReader& reader) override {
        sink_.AddFaction(faction);
        factionList_ += faction + ", ";
        reader.ReadBlobToFile(tempFolder_ + TextureFileName(faction));
    }
    void ModelName(const std::string& name) override {
        info_.ModelName = name;
        info_.FileName = LastComponent(fileName_);
    }
    void SkeletonName(const std::string& name) override { info_.SkeletonName = name; }
    void Flag(bool flag) override { info_.Flag = flag; }
    void BeforeLines() override { sink_.ClearTextBlocks(); }
    void Line(TextBlockKind block, const std::string& line) override { sink_.AddLine(block, line); }

    const std::string& FactionList() const { return factionList_; }

private:
    const std::string& fileName_;
    const std::string& tempFolder_;
    TMorvexPackageInfo& info_;
    PackageDetailsSink& sink_;
    std::string factionList_;
};

}  // namespace

void ShowPackageDetails(const std::string& fileName, const std::string& tempFolder, TMorvexPackageInfo& info,
                        PackageDetailsSink& sink) {
    PackageReader reader(fileName);
    DetailsRead read(fileName, tempFolder, info, sink);
    WalkPackage(reader, read);
    reader.Close();
    sink.SetFactionList(read.FactionList());
}

}  // namespace morvex
