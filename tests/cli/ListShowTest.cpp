// `morvex list` and `morvex show`: their --json read back, the list's order and its rows for broken packages, the
// terminal's UTF-8, and --extract writing what the details write.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "imaging/Picture.h"
#include "package/PackageDetails.h"
#include "platform/CodePage.h"
#include "support/CliProgram.h"
#include "support/FileTree.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

using nlohmann::json;

class CliListShowTest : public testing::Test {
protected:
    CliListShowTest() : program_(dir_.Path() / "program") { std::filesystem::create_directories(Library()); }

    std::filesystem::path Library() const { return dir_.Path() / "library"; }
    // The caller picks the file name, since the list's order and its choice of files depend on it.
    // Returns the full path, ready to be passed as an argument.
    std::string Save(const std::string& name, const Package& package) const {
        const std::filesystem::path path = Library() / name;
        package.Save(path);
        return path.string();
    }

    TempDir dir_;
    CliProgram program_;
};

TEST_F(CliListShowTest, ListsAsTheWindowDoesAndGoesOnPastABrokenPackage) {
    PackageContent cyrillic = UnitPackage({"romans_julii"});
    cyrillic.unitTitle = std::string("Гастаты");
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

TEST_F(CliListShowTest, AFolderOfGoodPackagesListsWithStatusZero) {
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

TEST_F(CliListShowTest, ShowGivesTheDetailsAndExtractWritesWhatTheDetailsWrite) {
    PackageContent content = UnitPackage();
    content.comment = std::string("Комментарий");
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
    PackageDetailsSink view;
    ViewedPackage info;
    ShowPackageDetails(package, (dir_.Path() / "details").string() + "/", info, view);
    EXPECT_EQ(ReadFileTree(dir_.Path() / "out"), ReadFileTree(dir_.Path() / "details"));
    EXPECT_EQ(ReadFileTree(dir_.Path() / "out").size(), 7u);
}

TEST_F(CliListShowTest, ShowFailsWithTheDetailsMessage) {
    Package cut(UnitPackage());
    cut.CutInside({Field::TextureData, 1}, 2);
    const CliResult result = program_.Run({"show", Save("cut.morvex", cut)});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("Stream read error"), std::string::npos) << result.err;
    EXPECT_EQ(program_.Run({"show", (Library() / "none.morvex").string()}).status, 1);
}

// What a terminal would take as a command: a C0 control other than the tab and the line end, DEL, or a C1 control.
std::string RawControlIn(const std::string& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Plain char may be signed; without the cast a byte such as 0xC2 would be negative and
        // pass for a control below 0x20.
        const auto byte = static_cast<unsigned char>(out[i]);
        // In UTF-8 a C1 control is 0xC2 followed by 0x80 to 0x9F, the bytes whose top three bits
        // are 100. So C2 9B is caught and C2 A0, a no-break space, is not. A 9B after another lead
        // byte is part of a letter, as in D0 9B for Л, and must not be flagged.
        const bool c1 = byte == 0xC2 && i + 1 < out.size() && (static_cast<unsigned char>(out[i + 1]) & 0xE0) == 0x80;
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F || c1)
            return "byte " + std::to_string(byte) + " at " + std::to_string(i) + " in\n" + out;
    }
    // Empty means that none was found. Otherwise the result tells the byte, its place and the
    // whole output, so comparing it with "" gives a useful failure message.
    return "";
}

// A package whose every printed text holds ESC with a colour, an OSC window title ended by BEL, a NUL, a BEL and a
// DEL: the table and the details show them as visible escapes, and --json gives them back exactly, escaped as JSON
// escapes them.
TEST_F(CliListShowTest, PackageTextReachesTheTerminalWithItsControlsEscaped) {
    const std::string hostile = std::string("\x1b[31mred\x1b]0;title\x07", 18) + std::string(
                                                                                     "\0nul\x07"
                                                                                     "bel\x7f",
                                                                                     10);
    const std::string shownAs = "\\x1B[31mred\\x1B]0;title\\x07\\x00nul\\x07bel\\x7F";
    PackageContent content = UnitPackage({"gauls" + hostile});
    content.unitTitle = "title" + hostile;
    content.sourceMod = "mod" + hostile;
    content.unitAuthor = "author" + hostile;
    content.packAuthor = "packer" + hostile;
    content.unitVersion = "1" + hostile;
    content.comment = "comment" + hostile;
    content.modelName = "model" + hostile;
    content.skeletonName = "skeleton" + hostile;
    content.modelEntryLines = {"model_sprite\t" + hostile};
    content.unitEntryLines = {"type " + hostile};
    content.unitNameLines = {"{name}" + hostile};
#ifdef _WIN32
    // Windows lets no file name hold a control character.
    const std::string fileName = "unit.morvex";
    const std::string fileNameShownAs = fileName;
#else
    const std::string fileName = "unit" + std::string("\x1b[7m") + ".morvex";
    const std::string fileNameShownAs = "unit\\x1B[7m.morvex";
#endif
    const std::string package = Save(fileName, Package(content));

    const CliResult list = program_.Run({"list", Library().string()});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(RawControlIn(list.out), "");
    EXPECT_NE(list.out.find(fileNameShownAs), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("title" + shownAs), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("gauls" + shownAs), std::string::npos) << list.out;

    const CliResult show = program_.Run({"show", package});
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(RawControlIn(show.out), "");
    for (const char* field : {"title", "mod", "author", "packer", "1", "comment", "gauls", "model", "skeleton",
                              "model_sprite\t", "type ", "{name}"}) {
        EXPECT_NE(show.out.find(field + shownAs), std::string::npos) << field << " in\n" << show.out;
    }

    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"list", Library().string(), "--json"}, {"show", package, "--json"}}) {
        const CliResult result = program_.Run(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(RawControlIn(result.out), "");
        EXPECT_NE(result.out.find("\\u001b[31mred\\u001b]0;title\\u0007\\u0000nul\\u0007bel\\u007f"), std::string::npos)
            << result.out;
    }
    const json details = json::parse(program_.Run({"show", package, "--json"}).out);
    EXPECT_EQ(details.at("unitTitle"), "title" + hostile);
    EXPECT_EQ(details.at("factions"), json({"gauls" + hostile}));
    EXPECT_EQ(details.at("unitNameLines"), json({"{name}" + hostile}));
}

}  // namespace
}  // namespace morvex::test
