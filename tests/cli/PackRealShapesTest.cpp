// `morvex pack` on the shapes real mods write their files in: each packs, installs into another mod and packs again
// into a package of the same factions, names and files; the two packages install into fresh mods byte for byte alike;
// what a package cannot carry is named, and the unit packs all the same.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/CliProgram.h"
#include "support/FileTree.h"
#include "support/RealModShapes.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class CliPackRealShapesTest : public testing::Test {
protected:
    CliPackRealShapesTest() : cli_(dir_.Path() / "program") {}

    json Pack(const fs::path& mod, const fs::path& output, const std::vector<std::string>& more = {}) const {
        std::vector<std::string> arguments{"pack",         "--mod",    mod.string(),    "--unit",
                                           "hastati real", "--output", output.string(), "--json"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const CliResult packed = cli_.Run(arguments);
        EXPECT_EQ(packed.status, 0) << packed.err;
        return packed.status == 0 ? json::parse(packed.out) : json();
    }
    void Install(const fs::path& package, const fs::path& mod) const {
        const CliResult installed = cli_.Run({"install", package.string(), "--mod", mod.string()});
        EXPECT_EQ(installed.status, 0) << installed.err;
    }
    // What must be alike in the two packages: the factions with their files' sizes, and the name lines.
    static json Carried(const json& packed) {
        json carried = json::object();
        carried["unitNameLines"] = packed["unitNameLines"];
        carried["unitTitle"] = packed["unitTitle"];
        carried["model"] = packed["model"]["size"];
        for (const json& faction : packed["factions"]) {
            carried["factions"].push_back({faction["name"], faction["texture"]["size"], faction["unitCard"]["size"],
                                           faction["infoCard"]["size"]});
        }
        return carried;
    }

    TempDir dir_;
    CliProgram cli_;
};

TEST_F(CliPackRealShapesTest, EachShapePacksInstallsAndPacksAgainAlike) {
    const struct {
        const char* name;
        RealShape shape;
        std::vector<std::string> notCarried;  // UTF-8
    } cases[] = {
        {"name entries on the lines after their keys", RealShape::NextLineNames, {"файл спрайта"}},
        {"a default texture", RealShape::DefaultTexture, {"файл спрайта"}},
        {"factions from ownership", RealShape::OwnershipOnly, {"файл спрайта"}},
        {"mercenary cards", RealShape::MercenaryCards, {"файл спрайта"}},
        {"what a package cannot carry",
         RealShape::NotCarried,
         {"pbr_texture", "no_variation", "model_flexi_m", "hastati_real_low.cas", "файл спрайта"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root = dir_.Path() / c.name;
        RealModShapes::Write(root / "source" / "RealMod", c.shape);
        const json first = Pack(root / "source" / "RealMod", root / "first.morvex");
        ASSERT_FALSE(first.is_null());
        std::vector<std::string> factions;
        for (const json& faction : first["factions"]) factions.push_back(faction["name"]);
        EXPECT_EQ(factions, RealModShapes::Owners(c.shape));
        ASSERT_EQ(first["notCarried"].size(), c.notCarried.size()) << first["notCarried"].dump();
        for (std::size_t i = 0; i < c.notCarried.size(); ++i) {
            const std::string said = first["notCarried"][i];
            EXPECT_NE(said.find(c.notCarried[i]), std::string::npos) << said;
        }

        RealModShapes::WriteEmpty(root / "other" / "RealMod");
        Install(root / "first.morvex", root / "other" / "RealMod");
        const json again = Pack(root / "other" / "RealMod", root / "again.morvex");
        EXPECT_EQ(Carried(again), Carried(first));

        RealModShapes::WriteEmpty(root / "fresh1" / "Fresh");
        RealModShapes::WriteEmpty(root / "fresh2" / "Fresh");
        Install(root / "first.morvex", root / "fresh1" / "Fresh");
        Install(root / "again.morvex", root / "fresh2" / "Fresh");
        EXPECT_EQ(ReadFileTree(root / "fresh1" / "Fresh"), ReadFileTree(root / "fresh2" / "Fresh"));
    }
}

// Every line of each name entry is packed, and the title is the text after the key's tag or on the line after it.
TEST_F(CliPackRealShapesTest, NameEntriesArePackedWhole) {
    RealModShapes::Write(dir_.Path() / "RealMod", RealShape::NextLineNames);
    const json packed = Pack(dir_.Path() / "RealMod", dir_.Path() / "unit.morvex");
    EXPECT_EQ(packed["unitTitle"], "Гастаты — Hastati");
    EXPECT_EQ(packed["unitNameLines"],
              (json{"{hastati_real}", "Гастаты — Hastati", "{hastati_real_descr}",
                    "Young men of the legion.\\nThey fight in the first line.", "", "A second line of the description.",
                    "{hastati_real_descr_short}\tYoung men, «cheap»"}));
}

TEST_F(CliPackRealShapesTest, FactionsCanBeFewerButOnlyOwners) {
    RealModShapes::Write(dir_.Path() / "RealMod", RealShape::DefaultTexture);
    const json one = Pack(dir_.Path() / "RealMod", dir_.Path() / "unit.morvex", {"--faction", "GAULS"});
    ASSERT_EQ(one["factions"].size(), 1u);
    EXPECT_EQ(one["factions"][0]["name"], "gauls");

    const CliResult refused = cli_.Run({"pack", "--mod", (dir_.Path() / "RealMod").string(), "--unit", "hastati real",
                                        "--output", (dir_.Path() / "other.morvex").string(), "--faction", "carthage"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("\"carthage\""), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("romans_julii, gauls"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(dir_.Path() / "other.morvex"));
}

TEST_F(CliPackRealShapesTest, TheTextOutputNamesWhatIsNotCarried) {
    RealModShapes::Write(dir_.Path() / "RealMod", RealShape::NotCarried);
    const CliResult packed = cli_.Run({"pack", "--mod", (dir_.Path() / "RealMod").string(), "--unit", "hastati real",
                                       "--output", (dir_.Path() / "unit.morvex").string()});
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_NE(packed.out.find("не перенесено: строка \"no_variation\""), std::string::npos) << packed.out;
    EXPECT_TRUE(fs::exists(dir_.Path() / "unit.morvex"));
}

}  // namespace
}  // namespace morvex::test
