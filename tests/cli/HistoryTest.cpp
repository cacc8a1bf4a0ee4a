// `morvex history` lists every install with its id, newest first; `morvex uninstall ID` takes any one of them out
// again; `morvex check` warns of a unit the history has in the mod already.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/CliProgram.h"
#include "support/FileTree.h"
#include "support/ModFolder.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

using nlohmann::json;

// The package of another unit: its type, names and model are "name".
PackageContent OtherUnit(const std::string& name) {
    PackageContent content = UnitPackage();
    content.unitTitle = "Title of " + name;
    content.modelName = name;
    content.modelEntryLines = {"type " + name, "skeleton fs_spearman"};
    content.unitEntryLines = {"type " + name, "dictionary " + name};
    content.unitNameLines = {"{" + name + "}" + name};
    return content;
}

TEST(CliHistoryTest, ListsInstallsNewestFirstAndUninstallsAnyOfThem) {
    TempDir dir;
    const CliProgram cli(dir.Path() / "cli");
    const ModFolder mod(dir.Path() / "mods" / "EastWind");
    const FileTree pristine = ReadFileTree(mod.Path());
    const std::string first = (dir.Path() / "first.morvex").string();
    const std::string second = (dir.Path() / "second.morvex").string();
    Package(OtherUnit("first_unit")).Save(first);
    Package(OtherUnit("second_unit")).Save(second);

    const CliResult empty = cli.Run({"history", "--json"});
    ASSERT_EQ(empty.status, 0) << empty.err;
    EXPECT_TRUE(json::parse(empty.out).at("installs").empty());

    ASSERT_EQ(cli.Run({"install", first, "--mod", mod.Text()}).status, 0);
    ASSERT_EQ(cli.Run({"install", second, "--mod", mod.Text()}).status, 0);

    const CliResult listed = cli.Run({"history", "--json"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const json installs = json::parse(listed.out).at("installs");
    ASSERT_EQ(installs.size(), 2u);
    EXPECT_EQ(installs[0].at("id"), "0002");
    EXPECT_EQ(installs[0].at("unit"), "second_unit");
    EXPECT_EQ(installs[0].at("title"), "Title of second_unit");
    EXPECT_EQ(installs[0].at("package"), "second.morvex");
    EXPECT_EQ(installs[0].at("modFolder"), mod.Text());
    EXPECT_EQ(installs[0].at("state"), "installed");
    EXPECT_EQ(installs[1].at("id"), "0001");
    EXPECT_EQ(std::string(installs[1].at("date")).size(), std::string("2025-02-01 14:05").size());
    for (const char* key : {"mod", "files"}) EXPECT_TRUE(installs[1].contains(key)) << key;

    const CliResult table = cli.Run({"history"});
    EXPECT_EQ(table.out.rfind("№  ", 0), 0u) << table.out;
    EXPECT_NE(table.out.find("0002  "), std::string::npos) << table.out;
    EXPECT_LT(table.out.find("0002  "), table.out.find("0001  ")) << "newest first";
    EXPECT_TRUE(json::parse(cli.Run({"history", "--json", "--mod", dir.Path().string()}).out).at("installs").empty());

    // The dry run of the first unit again names the install that holds it.
    const CliResult check = cli.Run({"check", first, "--mod", mod.Text(), "--json"});
    EXPECT_NE(check.out.find("installed-before"), std::string::npos) << check.out;

    // The later install stays when the earlier one goes, and the ids may be typed without their zeros.
    const CliResult uninstalled = cli.Run({"uninstall", "1"});
    EXPECT_EQ(uninstalled.status, 0) << uninstalled.err;
    EXPECT_NE(uninstalled.out.find("Удалено внедрение 0001 юнита \"Title of first_unit\""), std::string::npos)
        << uninstalled.out;
    const CliResult again = cli.Run({"uninstall", "0001"});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("уже удалено"), std::string::npos) << again.err;
    EXPECT_EQ(cli.Run({"uninstall", "first"}).status, 2);
    EXPECT_EQ(cli.Run({"uninstall", "0009"}).status, 1);
    EXPECT_EQ(cli.Run({"restore"}).status, 1) << "the uninstall's journal took the last install's place";

    ASSERT_EQ(cli.Run({"uninstall", "2"}).status, 0);
    EXPECT_EQ(ReadFileTree(mod.Path()), pristine);
    const CliResult pruned = cli.Run({"history", "--prune", "--json"});
    EXPECT_EQ(pruned.status, 0) << pruned.err;
    EXPECT_TRUE(json::parse(pruned.out).at("installs").empty());
    EXPECT_FALSE(std::filesystem::exists(cli.BackupFolder() / "history" / "0001"));
}

}  // namespace
}  // namespace morvex::test
