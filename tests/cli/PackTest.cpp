// `morvex pack` through the real program: a unit installed, packed back out of its mod and installed into a fresh
// copy of the mod gives the same mod, and `morvex show` tells the two packages apart only where an install changes
// the lines; what the mod lacks fails with the message and no file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/CliProgram.h"
#include "support/FileTree.h"
#include "support/ModFolder.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

class CliPackTest : public testing::Test {
protected:
    CliPackTest() : cli_(dir_.Path() / "program") {
        Package(UnitPackage()).Save(Original());
        ModFolder first(First());
        ModFolder second(Second());
    }

    std::string Original() const { return (dir_.Path() / "original.morvex").string(); }
    std::string Packed() const { return (dir_.Path() / "packed.morvex").string(); }
    // Two copies of one mod, in folders of the same name, as the switch-mod paths name it.
    fs::path First() const { return dir_.Path() / "first" / "EastWind"; }
    fs::path Second() const { return dir_.Path() / "second" / "EastWind"; }

    nlohmann::json Show(const std::string& package) const {
        const CliResult shown = cli_.Run({"show", package, "--json"});
        EXPECT_EQ(shown.status, 0) << shown.err;
        return nlohmann::json::parse(shown.out);
    }

    TempDir dir_;
    CliProgram cli_;
};

TEST_F(CliPackTest, AnInstalledUnitPacksBackIntoAPackageThatInstallsTheSameMod) {
    for (const std::vector<std::string>& mode : {std::vector<std::string>{}, {"--relative"}}) {
        SCOPED_TRACE(mode.empty() ? "switch-mod folder" : "relative");
        RestoreTree(First(), ReadFileTree(Second()));
        fs::remove(Packed());
        std::vector<std::string> install{"install", Original(), "--mod", First().string()};
        install.insert(install.end(), mode.begin(), mode.end());
        ASSERT_EQ(cli_.Run(install).status, 0);

        const CliResult packed = cli_.Run({"pack", "--mod", First().string(), "--unit", "test unit", "--output",
                                           Packed(), "--pack-author", "Квинт", "--json"});
        ASSERT_EQ(packed.status, 0) << packed.err;
        const nlohmann::json gathered = nlohmann::json::parse(packed.out);
        EXPECT_EQ(gathered["unitType"], "Test Unit");
        EXPECT_EQ(gathered["unitTitle"], "Test Unit");
        EXPECT_EQ(gathered["sourceMod"], "EastWind");
        EXPECT_EQ(gathered["model"]["size"], 11);
        ASSERT_EQ(gathered["factions"].size(), 2u);
        EXPECT_EQ(gathered["factions"][1]["name"], "gauls");
        EXPECT_EQ(gathered["factions"][1]["texture"]["size"], std::string("texture of gauls").size());

        const FileTree pristine = ReadFileTree(Second());
        install = {"install", Packed(), "--mod", Second().string()};
        install.insert(install.end(), mode.begin(), mode.end());
        ASSERT_EQ(cli_.Run(install).status, 0);
        EXPECT_EQ(ReadFileTree(Second()), ReadFileTree(First()));
        RestoreTree(Second(), pristine);

        const nlohmann::json original = Show(Original());
        const nlohmann::json again = Show(Packed());
        for (const char* key : {"factions", "modelName", "skeletonName", "unitNameLines"})
            EXPECT_EQ(again[key], original[key]) << key;
        EXPECT_EQ(again["packAuthor"], "Квинт");
        EXPECT_EQ(again["unitEntryLines"][3], "soldier    test_unit, 40, 0, 1");  // as the install left it
    }
}

TEST_F(CliPackTest, WhatTheModLacksFailsWithItsMessageAndNoFile) {
    const CliResult missing =
        cli_.Run({"pack", "--mod", First().string(), "--unit", "No Such Unit", "--output", Packed()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("\"No Such Unit\""), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("data\\export_descr_unit.txt"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(Packed()));

    const CliResult usage = cli_.Run({"pack", "--mod", First().string(), "--output", Packed()});
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.err.find("morvex pack --help"), std::string::npos) << usage.err;
}

}  // namespace
}  // namespace morvex::test
