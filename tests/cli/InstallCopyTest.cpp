// Names the mod already has: `morvex install` refuses a type, a model name or a dictionary name of the mod before any
// change, naming --suffix; with --suffix the unit goes in as a copy of its own beside the first, and uninstalling the
// copy gives the mod back byte for byte.

#include <gtest/gtest.h>

#include <functional>

#include "support/CliProgram.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/ModFolder.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

class CliInstallCopyTest : public testing::Test {
protected:
    CliInstallCopyTest() : cli_(dir_.Path() / "program") {
        ModFolder mod(Mod());
        Package(UnitPackage()).Save(Original());
        const CliResult first = cli_.Run({"install", Original(), "--mod", Mod().string()});
        EXPECT_EQ(first.status, 0) << first.err;
    }

    std::string Original() const { return (dir_.Path() / "unit.morvex").string(); }
    fs::path Mod() const { return dir_.Path() / "mods" / "EastWind"; }
    std::string Read(const char* relative) const { return ReadBytes((Mod() / relative).string()); }

    TempDir dir_;
    CliProgram cli_;
};

TEST_F(CliInstallCopyTest, ANameTheModHasIsRefusedBeforeAnyChangeNamingTheSuffix) {
    const struct {
        const char* name;
        std::function<void(PackageContent&)> change;
        std::string named;  // what the message must name
    } cases[] = {
        {"the same unit again", [](PackageContent&) {}, "\"Test Unit\""},
        {"another type with the same model",
         [](PackageContent& p) {
             p.unitEntryLines[0] = "type             Other Unit";
             p.unitEntryLines[1] = "dictionary       other_unit";
         },
         "\"test_unit\" (строка type)"},
        {"another type and model with the same dictionary name",
         [](PackageContent& p) {
             p.unitEntryLines[0] = "type             Other Unit";
             p.modelName = "other_model";
         },
         "\"test_unit\" (строка dictionary)"},
    };
    const FileTree before = ReadFileTree(Mod());
    const FileTree backup = cli_.Backups();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackageContent content = UnitPackage();
        c.change(content);
        const std::string package = (dir_.Path() / "other.morvex").string();
        Package(content).Save(package);
        const CliResult refused = cli_.Run({"install", package, "--mod", Mod().string()});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find(c.named), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("--suffix _2"), std::string::npos) << refused.err;
        EXPECT_EQ(ReadFileTree(Mod()), before);
        EXPECT_EQ(cli_.Backups(), backup);
    }
}

TEST_F(CliInstallCopyTest, ASuffixedInstallPutsACopyBesideTheUnitAndItsUninstallGivesTheModBack) {
    const FileTree before = ReadFileTree(Mod());
    // The dry run takes the suffix too: the copy fits where the unit itself does not.
    EXPECT_EQ(cli_.Run({"check", Original(), "--mod", Mod().string()}).status, 1);
    const CliResult checked = cli_.Run({"check", Original(), "--mod", Mod().string(), "--suffix", "_2"});
    EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
    const CliResult copy = cli_.Run({"install", Original(), "--mod", Mod().string(), "--suffix", "_2"});
    ASSERT_EQ(copy.status, 0) << copy.err;

    const std::string unitList = Read(kModUnitList);
    for (const char* line : {"type             Test Unit\r\n", "type             Test Unit_2\r\n",
                             "dictionary       test_unit_2      ; Test\r\n", "soldier    test_unit_2, 40, 0, 1\r\n"})
        EXPECT_NE(unitList.find(line), std::string::npos) << line;
    const std::string names = Read(kModNameFile);
    for (const char16_t* line :
         {u"{test_unit}Test Unit\r\n", u"{test_unit_2}Test Unit\r\n", u"{test_unit_2_descr}A unit for tests\r\n"})
        EXPECT_NE(names.find(Utf16File(line)), std::string::npos);
    const std::string models = Read(kModModelFile);
    EXPECT_NE(models.find("type\t\t\t\ttest_unit\r\n"), std::string::npos);
    EXPECT_NE(models.find("type\t\t\t\ttest_unit_2\r\n"), std::string::npos);
    for (const char* file :
         {"data/models_unit/Morvex_importer/test_unit_2.CAS",
          "data/models_unit/Morvex_importer/Textures/TEX_test_unit_2_gauls.TGA.DDS",
          "data/UI/units/gauls/#test_unit_2.TGA", "data/UI/unit_info/romans_julii/test_unit_2_INFO.TGA",
          "data/UI/units/gauls/#test_unit.TGA"})
        EXPECT_TRUE(fs::exists(Mod() / file)) << file;

    // The copy is checked like any unit: a second copy of the same suffix is refused.
    const FileTree withCopy = ReadFileTree(Mod());
    EXPECT_EQ(cli_.Run({"install", Original(), "--mod", Mod().string(), "--suffix", "_2"}).status, 1);
    EXPECT_EQ(ReadFileTree(Mod()), withCopy);

    const CliResult uninstalled = cli_.Run({"uninstall", "2"});
    ASSERT_EQ(uninstalled.status, 0) << uninstalled.err;
    EXPECT_EQ(ReadFileTree(Mod()), before);
}

TEST_F(CliInstallCopyTest, ASuffixTheGamesNamesCannotTakeIsRefused) {
    const FileTree before = ReadFileTree(Mod());
    for (const char* suffix : {" 2", "_2;", "\\2"}) {
        SCOPED_TRACE(suffix);
        const CliResult refused = cli_.Run({"install", Original(), "--mod", Mod().string(), "--suffix", suffix});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("суффикс"), std::string::npos) << refused.err;
        EXPECT_EQ(ReadFileTree(Mod()), before);
    }
}

}  // namespace
}  // namespace morvex::test
