// `morvex list` and `morvex show`: their --json read back, the list's order and its rows for broken packages, the
// terminal's UTF-8, and --extract writing what the details write.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliProgram.h"
#include "imaging/Picture.h"
#include "package/PackageDetails.h"
#include "platform/CodePage.h"
#include "support/FileTree.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

using nlohmann::json;

class CliListShow : public testing::Test {
protected:
    CliListShow() : program_(dir_.Path() / "program") { std::filesystem::create_directories(Library()); }

    std::filesystem::path Library() const { return dir_.Path() / "library"; }
    std::string Save(const std::string& name, const Package& package) const {
        const std::filesystem::path path = Library() / name;
        package.Save(path);
        return path.string();
    }

    TempDir dir_;
    CliProgram program_;
};

TEST_F(CliListShow, ListsAsTheWindowDoesAndGoesOnPastABrokenPackage) {
    PackageContent cyrillic = UnitPackage({"romans_julii"});
    cyrillic.unitTitle = Utf8ToAnsi("Гастаты");
    Save("b.morvex", Package(cyrillic));
    PackageContent otherTag = UnitPackage({"gauls", "britons"});
    otherTag.formatTag = "MorvexPAKx0.2";
    Save("A.morvex", Package(otherTag));
    Package cut(UnitPackage());
    cut.CutInside({Field::ModelData}, 3);
    Save("c.morvex", cut);
    PackageContent badCard = UnitPackage();
    badCard.cardSets[0].unitCard = ToBytes("not a picture");
    Save("d.morvex", Package(badCard));
    Save("e.morvex", Package(UnitPackage({})));
    Save("notes.txt", Package(UnitPackage()));

    const CliResult result = program_.Run({"list", Library().string(), "--json"});
    EXPECT_EQ(result.status, 1) << "a row with a message fails the list";
    const json list = json::parse(result.out);
    const json& rows = list.at("packages");
    ASSERT_EQ(rows.size(), 5u) << result.out;
    const std::vector<std::string> order{"A.morvex", "b.morvex", "c.morvex", "d.morvex", "e.morvex"};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(rows[i].at("file"), order[i]);

    EXPECT_EQ(rows[0].at("packerVersion"), "");
    EXPECT_EQ(rows[0].at("factions"), json({"gauls", "britons"}));
    EXPECT_EQ(rows[1].at("packerVersion"), "0.1 альфа");
    EXPECT_EQ(rows[1].at("unitTitle"), "Гастаты");
    EXPECT_EQ(rows[1].at("error"), nullptr);
    // Cut inside the model: the title and version stay, the factions were never reached.
    EXPECT_EQ(rows[2].at("unitTitle"), "Test Unit");
    EXPECT_EQ(rows[2].at("factions"), json::array());
    EXPECT_EQ(rows[2].at("error"), "Stream read error");
    // The window's list would stop at this card.
    EXPECT_FALSE(rows[3].at("error").get<std::string>().empty());
    EXPECT_EQ(rows[4].at("error"), nullptr);
    EXPECT_EQ(rows[4].at("factions"), json::array());

    // The table names the same rows, in UTF-8.
    const CliResult table = program_.Run({"list", Library().string()});
    EXPECT_EQ(table.status, 1);
    EXPECT_NE(table.out.find("Гастаты"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("[Stream read error]"), std::string::npos) << table.out;
}

TEST_F(CliListShow, AFolderOfGoodPackagesListsWithStatusZero) {
    Save("unit.morvex", Package(UnitPackage()));
    const CliResult result = program_.Run({"list", Library().string(), "--json"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(json::parse(result.out).at("packages").size(), 1u);

    std::filesystem::create_directories(dir_.Path() / "empty");
    const CliResult empty = program_.Run({"list", (dir_.Path() / "empty").string(), "--json"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(json::parse(empty.out).at("packages"), json::array());
    EXPECT_EQ(program_.Run({"list", (dir_.Path() / "missing").string()}).status, 1);
}

TEST_F(CliListShow, ShowGivesTheDetailsAndExtractWritesWhatTheDetailsWrite) {
    PackageContent content = UnitPackage();
    content.comment = Utf8ToAnsi("Комментарий");
    content.unitEntryLines.push_back("two\r\nlines");  // a memo splits it as the window's does
    const std::string package = Save("unit.morvex", Package(content));

    const CliResult shown = program_.Run({"show", package, "--json"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const json details = json::parse(shown.out);
    EXPECT_EQ(details.at("unitTitle"), "Test Unit");
    EXPECT_EQ(details.at("comment"), "Комментарий");
    EXPECT_EQ(details.at("factions"), json({"romans_julii", "gauls"}));
    EXPECT_EQ(details.at("modelName"), "test_unit");
    EXPECT_EQ(details.at("modelEntryLines"), json(content.modelEntryLines));
    std::vector<std::string> unitLines = content.unitEntryLines;
    unitLines.back() = "two";
    unitLines.push_back("lines");
    EXPECT_EQ(details.at("unitEntryLines"), json(unitLines));
    EXPECT_EQ(details.at("extractedTo"), nullptr);
    EXPECT_EQ(ReadFileTree(program_.Path() / "temp"), FileTree()) << "show alone writes nothing";

    const CliResult extracted = program_.Run({"show", package, "--extract", (dir_.Path() / "out").string()});
    ASSERT_EQ(extracted.status, 0) << extracted.err;
    EXPECT_NE(extracted.out.find("Комментарий"), std::string::npos);
    const PictureRegistration tga = RegisterTGAPicture();
    std::filesystem::create_directories(dir_.Path() / "details");
    class NoView : public PackageDetailsSink {
        void SetCaption(DetailsCaption, const std::string&) override {}
        void ShowInfoCard(const Bitmap&) override {}
        void ClearFactions() override {}
        void AddFaction(const std::string&) override {}
        void ClearTextBlocks() override {}
        void AddLine(TextBlockKind, const std::string&) override {}
        void SetFactionList(const std::string&) override {}
    } view;
    TMorvexPackageInfo info;
    ShowPackageDetails(package, (dir_.Path() / "details").string() + "/", info, view);
    EXPECT_EQ(ReadFileTree(dir_.Path() / "out"), ReadFileTree(dir_.Path() / "details"));
    EXPECT_EQ(ReadFileTree(dir_.Path() / "out").size(), 7u);
}

TEST_F(CliListShow, ShowFailsWithTheDetailsMessage) {
    Package cut(UnitPackage());
    cut.CutInside({Field::TextureData, 1}, 2);
    const CliResult result = program_.Run({"show", Save("cut.morvex", cut)});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Stream read error"), std::string::npos) << result.err;
    EXPECT_EQ(program_.Run({"show", (Library() / "none.morvex").string()}).status, 1);
}

}  // namespace
}  // namespace morvex::test
