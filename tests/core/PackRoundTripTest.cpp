// A unit installed from a package and packed back out of the mod installs again to the very same mod: every sample
// unit, in both path modes. The packed package is read by the library scan and the details like any other.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SampleMod.h"
#include "SampleUnits.h"
#include "imaging/Picture.h"
#include "install/InsertUnit.h"
#include "mod/MemoUnicode.h"
#include "mod/UnitEntry.h"
#include "pack/PackUnit.h"
#include "package/LibraryScan.h"
#include "package/PackageDetails.h"
#include "package/PackageInventory.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/InstallFixture.h"
#include "support/KeptDetails.h"
#include "support/PackageWriter.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

namespace fs = std::filesystem;

struct Installed {
    test::KeptDetails details;
    ViewedPackage info;
};

// The details of the package read into the program's temp folder, then the install with the dialog's choices.
Installed InstallPackage(const std::string& package, const test::ProgramFolder& program, const fs::path& mod,
                         PathMode mode) {
    Installed installed;
    ShowPackageDetails(package, program.Temp(""), installed.info, installed.details);
    InstallRequest request;
    request.modFolder = mod.string();
    request.exeFolder = program.Text();
    request.modelEntryLines = installed.details.modelEntry;
    request.unitEntryLines = installed.details.unitEntry;
    request.unitNameLines = installed.details.unitNames;
    request.modelName = installed.info.modelName;
    request.skeletonName = installed.info.skeletonName;
    request.factions = installed.details.factions;
    request.pathMode = mode;
    request.switchModFolder = "SampleMod";
    test::RecordingInstallSink sink;
    try {
        EXPECT_EQ(InsertUnit(request, sink), InstallOutcome::Installed);
    } catch (const Exception& failure) {
        ADD_FAILURE() << "the install failed: " << failure.Message();
    }
    return installed;
}

// A line is added once for each keyword it begins with, so keywords that overlap would give it
// twice. The order of the lines is kept, which the comparisons need.
std::vector<std::string> Keeping(const std::vector<std::string>& lines, std::initializer_list<const char*> keywords) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        for (const char* keyword : keywords) {
            if (BeginsWithKeyword(line, keyword)) kept.push_back(line);
        }
    }
    return kept;
}

TEST(PackRoundTripTest, EverySampleUnitPacksBackToAPackageThatInstallsTheSameMod) {
    const PictureRegistration tga = RegisterTGAPicture();
    for (const sample::SamplePackage& sample : sample::SamplePackages(sample::CardArt::Plain)) {
        for (const PathMode mode : {PathMode::SwitchModFolder, PathMode::Relative}) {
            SCOPED_TRACE(sample.fileName + (mode == PathMode::Relative ? ", relative paths" : ", switch-mod folder"));
            test::TempDir dir;
            const test::ProgramFolder program(dir.Path() / "program", {});
            const fs::path first = dir.Path() / "first" / "SampleMod";
            const fs::path second = dir.Path() / "second" / "SampleMod";
            sample::WriteSampleMod(first);
            sample::WriteSampleMod(second);

            const std::string original = dir.File("original.morvex");
            test::Package(sample.content).Save(original);
            const Installed x = InstallPackage(original, program, first, mode);

            const std::string packed = dir.File("packed.morvex");
            PackLabels labels;
            labels.sourceMod = "Sample Mod";
            const ModUnit unit =
                PackUnit(first.string(), UnitTypeOf(sample.content.unitEntryLines), labels, packed).unit;
            const Installed y = InstallPackage(packed, program, second, mode);

            EXPECT_EQ(test::ReadFileTree(second), test::ReadFileTree(first));
            EXPECT_EQ(y.details.factions, x.details.factions);
            EXPECT_EQ(y.info.modelName, x.info.modelName);
            EXPECT_EQ(y.info.skeletonName, x.info.skeletonName);
            EXPECT_EQ(y.details.unitNames, x.details.unitNames);
            // The install made the soldier lines name the model; the rest of the entry is the package's own.
            std::vector<std::string> prepared = x.details.unitEntry;
            for (std::string& line : prepared) {
                if (BeginsWithKeyword(line, "soldier")) line = RewrittenSoldierLine(line, x.info.modelName);
            }
            EXPECT_EQ(y.details.unitEntry, prepared);
            const auto ownLines = {"indiv_range", "model_sprite", "model_tri"};
            EXPECT_EQ(Keeping(y.details.modelEntry, ownLines), Keeping(x.details.modelEntry, ownLines));
            // Its paths read as a package's: from the mod's own folder.
            const std::vector<std::string> pathLines = Keeping(y.details.modelEntry, {"texture", "model_flexi"});
            EXPECT_EQ(pathLines.size(), x.details.factions.size() + 4);
            for (const std::string& line : pathLines) {
                EXPECT_EQ(line.find("SampleMod"), std::string::npos) << line;
                EXPECT_NE(line.find("data\\models_unit\\Morvex_importer\\"), std::string::npos) << line;
            }

            // Packed from the second mod, the unit gives the same package again, byte for byte.
            const std::string again = dir.File("again.morvex");
            PackUnit(second.string(), unit.unitType, labels, again);
            EXPECT_EQ(test::ReadBytes(again), test::ReadBytes(packed));
        }
    }
}

// Real mods name units with letters Windows-1251 lacks (macrons, Greek) and more: the name file is UTF-16, and
// pack carries every code unit of its lines through the package to the next mod's name file.
TEST(PackRoundTripTest, NameLinesBeyondWindows1251ReachTheNextModAsTheSameCodeUnits) {
    const PictureRegistration tga = RegisterTGAPicture();
    const sample::SamplePackage sample = sample::SamplePackages(sample::CardArt::Plain).front();
    test::TempDir dir;
    const test::ProgramFolder program(dir.Path() / "program", {});
    const fs::path first = dir.Path() / "first" / "SampleMod";
    const fs::path second = dir.Path() / "second" / "SampleMod";
    sample::WriteSampleMod(first);
    sample::WriteSampleMod(second);
    const std::string original = dir.File("original.morvex");
    test::Package(sample.content).Save(original);
    const Installed x = InstallPackage(original, program, first, PathMode::Relative);
    ASSERT_FALSE(x.details.unitNames.empty());

    // The unit's names in the first mod, as a modder wrote them.
    const std::string nameFile = (first / "data" / "text" / "export_units.txt").string();
    TMemoWithUnicod names;
    names.LoadUnicodeFile(nameFile);
    const std::u16string key =
        Utf8ToUtf16(x.details.unitNames.front().substr(0, x.details.unitNames.front().find('}') + 1));
    const std::u16string written = key + u"Aichmētai Ἀσπιδηφόροι 步兵 \U0001F600";
    TMemoWithUnicod edited;
    for (const std::u16string& line : names.Lines())
        edited.Add(line.starts_with(key) ? std::u16string_view(written) : line);
    edited.SaveUnicodeFile(nameFile);

    const std::string packed = dir.File("packed.morvex");
    PackLabels labels;
    labels.sourceMod = "Sample Mod";
    PackUnit(first.string(), UnitTypeOf(sample.content.unitEntryLines), labels, packed);
    InstallPackage(packed, program, second, PathMode::Relative);

    TMemoWithUnicod installed;
    installed.LoadUnicodeFile((second / "data" / "text" / "export_units.txt").string());
    const std::vector<std::u16string> lines = installed.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), written), lines.end());
}

class ListRow : public PackageListSink {
public:
    void AddRow(const std::string& fileName) override { row = fileName; }
    void SetVersionText(const std::string& text) override { version = text; }
    // Keeps the size and not the card; 0 by 0 means that no card was shown.
    void ShowCard(const Bitmap& card) override { cardSize = {card.Width(), card.Height()}; }
    // Counted, so that an icon added twice is seen as well as one left out.
    void AppendIcon() override { icons++; }

    std::string row, version;
    std::pair<int, int> cardSize{0, 0};
    int icons = 0;
};

TEST(PackRoundTripTest, APackedPackageIsListedAndShownLikeAnyOther) {
    const PictureRegistration tga = RegisterTGAPicture();
    const sample::SamplePackage sample = sample::SamplePackages(sample::CardArt::Plain).front();
    test::TempDir dir;
    const test::ProgramFolder program(dir.Path() / "program", {});
    const fs::path mod = dir.Path() / "SampleMod";
    sample::WriteSampleMod(mod);
    const std::string original = dir.File("original.morvex");
    test::Package(sample.content).Save(original);
    InstallPackage(original, program, mod, PathMode::SwitchModFolder);

    PackLabels labels;
    labels.title = "Title";
    labels.sourceMod = "Source";
    labels.unitAuthor = "Unit author";
    labels.packAuthor = "Pack author";
    labels.unitVersion = "2.0";
    labels.comment = std::string(300, 'c');  // a long string form
    const std::string packed = dir.File("packed.morvex");
    PackUnit(mod.string(), UnitTypeOf(sample.content.unitEntryLines), labels, packed);

    ListRow row;
    AddPackageToList(packed, program.Text(), row);
    EXPECT_EQ(row.version, PackerVersionText01());
    EXPECT_EQ(row.cardSize, std::make_pair(48, 64));
    EXPECT_EQ(row.icons, 1);

    PackageInventory inventory;
    ReadPackageInventory(packed, {}, inventory);
    EXPECT_TRUE(inventory.whole);
    EXPECT_EQ(inventory.captions, (std::vector<std::string>{"Title", "Source", "Unit author", "Pack author", "2.0",
                                                            std::string(300, 'c')}));
    ASSERT_EQ(inventory.cardSets.size(), sample.content.cardSets.size());
    EXPECT_EQ(inventory.cardSets[0].infoCard, sample.content.cardSets[0].infoCard.size());
    EXPECT_EQ(inventory.modelSize, sample.content.modelData.size());

    // The details write the packed files out again as the original package held them.
    test::KeptDetails details;
    ViewedPackage info;
    const test::ProgramFolder viewer(dir.Path() / "viewer", {});
    ShowPackageDetails(packed, viewer.Temp(""), info, details);
    const auto bytes = [](const test::Bytes& b) { return std::string(b.begin(), b.end()); };
    EXPECT_EQ(test::ReadBytes(viewer.Temp(kModelFileName)), bytes(sample.content.modelData));
    for (std::size_t k = 0; k < sample.content.cardSets.size(); ++k) {
        const int set = static_cast<int>(k);
        EXPECT_EQ(test::ReadBytes(viewer.Temp(UnitCardFileName(set))), bytes(sample.content.cardSets[k].unitCard));
        EXPECT_EQ(test::ReadBytes(viewer.Temp(InfoCardFileName(set))), bytes(sample.content.cardSets[k].infoCard));
        const test::TextureEntry& texture = sample.content.textures[k];
        EXPECT_EQ(test::ReadBytes(viewer.Temp(TextureFileName(texture.faction))), bytes(texture.data));
    }
}

}  // namespace
}  // namespace morvex
