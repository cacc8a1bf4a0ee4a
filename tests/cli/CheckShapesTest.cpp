// `morvex check` on what real mods hold: a file where the install needs a folder, an owner faction the mod does not
// define, a unit type of the mod in other letter case, and names another unit or model of the mod has. Each finding
// says what and where and the next step; what would stop the game or change another unit exits 1, a warning 0.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "support/CliProgram.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/ModFolder.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(CliCheckShapesTest, EachFindingItsTextAndTheExitStatus) {
    TempDir dir;
    const CliProgram cli(dir.Path() / "program");
    const fs::path modPath = dir.Path() / "mods" / "EastWind";
    const struct {
        const char* name;
        std::function<void(PackageContent&, ModFiles&)> spoil;
        std::function<void(const fs::path& mod)> place;  // files beside the three data files
        std::vector<std::string> kinds;
        std::vector<std::string> named;  // UTF-8, in the findings' texts
        bool installWouldRun;
        int status;
    } cases[] = {
        {"a mod the unit fits", {}, {}, {}, {}, true, 0},
        {"a file where the cards' folder must be",
         {},
         [](const fs::path& mod) {
             fs::create_directories(mod / "data" / "UI");
             WriteBytes((mod / "data" / "UI" / "units").string(), "x");
         },
         {"install-check"},
         {"data\\UI\\units", "файл, а на его месте должна быть папка", "Переименуйте или уберите"},
         false,
         1},
        {"an owner faction the mod does not define",
         [](PackageContent& p, ModFiles&) { p.unitEntryLines.back() = "ownership        romans_julii, seleucid"; },
         {},
         {"unknown-owner-faction"},
         {"\"seleucid\"", "data\\descr_sm_factions.txt", "Исправьте строку ownership"},
         true,
         1},
        {"the type in other letter case",
         [](PackageContent&, ModFiles& m) { *m.unitList += "type             TEST UNIT\r\n"; },
         {},
         {"type-in-other-case"},
         {"Предупреждение", "\"TEST UNIT\"", "--suffix"},
         true,
         0},
        {"the model name of a model of the mod",
         [](PackageContent&, ModFiles& m) { *m.modelFile += "type\t\t\t\tTest_Unit\r\n"; },
         {},
         {"model-type-in-mod"},
         {"\"test_unit\"", "data\\descr_model_battle.txt", "--suffix _2"},
         false,
         1},
        {"the dictionary name of another unit",
         [](PackageContent&, ModFiles& m) {
             *m.unitList += "type             Other\r\ndictionary       test_unit\r\n";
         },
         {},
         {"dictionary-in-unit-list"},
         {"\"test_unit\"", "data\\export_descr_unit.txt", "--suffix _2"},
         false,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackageContent content = UnitPackage();
        content.unitEntryLines.push_back("ownership        romans_julii, gauls");
        ModFiles files;
        if (c.spoil) c.spoil(content, files);
        fs::remove_all(modPath);
        ModFolder mod(modPath, files);
        WriteBytes(mod.File("data/descr_sm_factions.txt"),
                   "faction\t\t\tromans_julii\r\nculture\t\t\troman\r\nfaction\t\t\tgauls, spawned_on_event\r\n");
        if (c.place) c.place(modPath);
        const std::string package = (dir.Path() / "unit.morvex").string();
        Package(content).Save(package);
        const FileTree before = ReadFileTree(modPath);

        const CliResult result = cli.Run({"check", package, "--mod", modPath.string(), "--json"});
        EXPECT_EQ(result.status, c.status) << result.out << result.err;
        const json report = json::parse(result.out);
        std::vector<std::string> kinds;
        std::string texts;
        for (const json& finding : report.at("findings")) {
            kinds.push_back(finding.at("kind"));
            texts += finding.at("text").get<std::string>() + "\n";
            EXPECT_EQ(finding.at("warning"), finding.at("kind") == "type-in-other-case");
        }
        EXPECT_EQ(kinds, c.kinds);
        for (const std::string& named : c.named) EXPECT_NE(texts.find(named), std::string::npos) << named << texts;
        EXPECT_EQ(report.at("installWouldRun"), c.installWouldRun);
        EXPECT_EQ(report.at("clear"), c.status == 0);
        EXPECT_EQ(ReadFileTree(modPath), before);

        const CliResult text = cli.Run({"check", package, "--mod", modPath.string()});
        EXPECT_EQ(text.status, c.status);
        if (c.installWouldRun) {
            EXPECT_NE(text.out.find(c.kinds.empty() ? "Внедрение пройдёт.\n" : "Внедрение пройдёт, но см. выше."),
                      std::string::npos)
                << text.out;
        }
    }
}

}  // namespace
}  // namespace morvex::test
