// `morvex check`: the install as a dry run. It finds each problem of a table of broken mods, passes a good one with
// status 0, says what the install would write to the byte, and changes nothing anywhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/CodePage.h"
#include "support/CliProgram.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/ModFolder.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

using nlohmann::json;

class CliCheckTest : public testing::Test {
protected:
    CliCheckTest() : program_(dir_.Path() / "program") {}

    std::filesystem::path Mod() const { return dir_.Path() / "mods" / "EastWind"; }
    // The path is the same for every call, so within one test it names the package saved last. It
    // lies beside the mod folder, not in it, so removing the mod does not lose the package.
    std::string Save(const PackageContent& content) const {
        const std::string path = (dir_.Path() / "unit.morvex").string();
        Package(content).Save(path);
        return path;
    }
    // Builds the mod from the given files, runs the dry run with --json and gives back the parsed
    // report. The status is checked with EXPECT, so a wrong one still lets the caller compare the
    // report. Output that is no JSON makes the parse throw, which fails the test.
    json Check(const PackageContent& content, const ModFiles& files, int expectedStatus) const {
        // The mod of the case before has to go first: where a case leaves out a file, such as the
        // name file, one left over would hide the problem.
        std::filesystem::remove_all(Mod());
        ModFolder mod(Mod(), files);
        const CliResult result = program_.Run({"check", Save(content), "--mod", Mod().string(), "--json"});
        EXPECT_EQ(result.status, expectedStatus) << result.out << result.err;
        return json::parse(result.out);
    }

    // Must stay declared before program_, whose initializer calls dir_.Path(); members are
    // initialized in the order of their declaration.
    TempDir dir_;
    CliProgram program_;
};

// Keeps the report's order and any repeats, so comparing with a case's list checks the number and
// order of the findings as well as their kinds.
std::vector<std::string> Kinds(const json& report) {
    std::vector<std::string> kinds;
    for (const json& finding : report.at("findings")) kinds.push_back(finding.at("kind"));
    return kinds;
}

TEST_F(CliCheckTest, FindsEachProblemOfABrokenMod) {
    struct Case {
        const char* name;
        void (*spoil)(PackageContent&, ModFiles&);
        std::vector<std::string> kinds;
        bool installWouldRun;
    };
    const Case cases[] = {
        {"the unit is in the mod already",
         [](PackageContent&, ModFiles& m) { *m.unitList += "type             Test Unit ; again\r\n"; },
         {"install-check"},
         false},
        {"the model is a type of the model file already",
         [](PackageContent&, ModFiles& m) { *m.modelFile += "  Type\t\t\t\tTEST_UNIT ; other case\r\n"; },
         {"model-type-in-mod"},
         false},
        {"the dictionary name is another unit's in the unit list already, in other case",
         [](PackageContent&, ModFiles& m) {
             *m.unitList += "type             Other Unit\r\n  dictionary TEST_UNIT\r\n";
         },
         {"dictionary-in-unit-list"},
         false},
        {"the unit and its dictionary name both in the unit list already",
         [](PackageContent&, ModFiles& m) {
             *m.unitList += "type             Test Unit\r\ndictionary       test_unit\r\n";
         },
         {"install-check", "dictionary-in-unit-list"},
         false},
        {"the dictionary name is a key of the name file already",
         [](PackageContent&, ModFiles& m) { *m.nameFile += Utf16File(u"{Test_Unit}Тест\r\n"); },
         {"dictionary-key-in-names"},
         true},
        {"a faction without a card set",
         [](PackageContent& p, ModFiles&) { p.cardSets.pop_back(); },
         {"faction-without-cards"},
         true},
        {"a soldier line without a comma",
         [](PackageContent& p, ModFiles&) { p.unitEntryLines.push_back("soldier          test_unit"); },
         {"soldier-without-comma"},
         true},
        {"no name file", [](PackageContent&, ModFiles& m) { m.nameFile.reset(); }, {"install-check"}, false},
        {"a name file that is not UTF-16",
         [](PackageContent&, ModFiles& m) { m.nameFile = "{x}X\r\n"; },
         {"install-check"},
         false},
        {"no model file", [](PackageContent&, ModFiles& m) { m.modelFile.reset(); }, {"install-check"}, false},
        {"no unit list", [](PackageContent&, ModFiles& m) { m.unitList.reset(); }, {"install-check"}, false},
        {"a model name that is no plain name",
         [](PackageContent& p, ModFiles&) { p.modelName = "a\\b"; },
         {"install-check"},
         false},
        {"a faction of 255 letters, too long for its texture's name",
         [](PackageContent& p, ModFiles&) { p.cardSets[0].name = p.textures[0].faction = std::string(255, 'f'); },
         {"install-check"},
         false},
        {"no type line",
         [](PackageContent& p, ModFiles&) { p.unitEntryLines.erase(p.unitEntryLines.begin()); },
         {"install-check"},
         false},
        {"two problems at once",
         [](PackageContent& p, ModFiles& m) {
             *m.modelFile += "type\t\t\t\ttest_unit\r\n";
             p.unitEntryLines.push_back("soldier x");
         },
         {"model-type-in-mod", "soldier-without-comma"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackageContent content = UnitPackage();
        ModFiles files;
        c.spoil(content, files);
        const json report = Check(content, files, 1);
        EXPECT_EQ(Kinds(report), c.kinds) << report.dump(2);
        EXPECT_EQ(report.at("installWouldRun"), c.installWouldRun);
        EXPECT_EQ(report.at("clear"), false);
        EXPECT_EQ(report.at("files").empty(), !c.installWouldRun);
    }
}

// A file or folder the system keeps from writing would stop the install half-way: the dry run finds it as the install
// does, and the install refuses it before any change, naming it.
TEST_F(CliCheckTest, WhatTheSystemKeepsFromWritingIsFoundAndTheInstallRefusesItFirst) {
    const std::string package = Save(UnitPackage());
    const struct {
        std::filesystem::path path;
        std::string named;  // as the message names it
    } cases[] = {
        {Mod() / "data" / "export_descr_unit.txt", "data\\export_descr_unit.txt"},
        {Mod() / "data" / "text", "data\\text"},
        {program_.BackupFolder(), program_.BackupFolder().string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        std::filesystem::remove_all(Mod());
        ModFolder mod(Mod());
        std::filesystem::create_directories(program_.BackupFolder());
        const std::string chattr = "chattr +i '" + c.path.string() + "' 2>/dev/null";
        if (std::system(chattr.c_str()) != 0) GTEST_SKIP() << "this file system cannot make a file immutable";
        struct Mutable {
            std::string command;
            ~Mutable() { (void)std::system(command.c_str()); }
        } undo{"chattr -i '" + c.path.string() + "'"};
        const FileTree before = ReadFileTree(Mod());
        const FileTree backups = program_.Backups();

        const CliResult check = program_.Run({"check", package, "--mod", Mod().string(), "--json"});
        EXPECT_EQ(check.status, 1) << check.out;
        const json report = json::parse(check.out);
        EXPECT_EQ(report.at("installWouldRun"), false);
        EXPECT_EQ(Kinds(report), std::vector<std::string>{"install-check"});
        const std::string finding = report.at("findings").at(0).at("text");
        EXPECT_NE(finding.find(c.named), std::string::npos) << finding;

        const CliResult install = program_.Run({"install", package, "--mod", Mod().string()});
        EXPECT_EQ(install.status, 1);
        EXPECT_NE(install.err.find(c.named), std::string::npos) << install.err;
        EXPECT_EQ(ReadFileTree(Mod()), before);
        EXPECT_EQ(program_.Backups(), backups);
    }
}

// The install needs a card it can show: check and install refuse a package whose install dialog would have no card,
// by the same rule and with the same message, before anything changes.
TEST_F(CliCheckTest, CheckAndInstallRefuseAPackageWithoutACardItCanShow) {
    PackageContent notAPicture = UnitPackage();
    notAPicture.cardSets[0].unitCard = ToBytes("not a picture");
    PackageContent noCards = UnitPackage();
    noCards.cardSets.clear();  // and the temp folder holds no card from an earlier package
    const struct {
        const char* name;
        PackageContent content;
    } cases[] = {{"a first small card that is no picture", notAPicture}, {"no card anywhere", noCards}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Mod());
        ModFolder mod(Mod());
        std::filesystem::remove_all(program_.Path() / "temp");
        std::filesystem::create_directories(program_.Path() / "temp");
        const std::string package = Save(c.content);
        const FileTree before = ReadFileTree(Mod());

        const CliResult check = program_.Run({"check", package, "--mod", Mod().string()});
        const CliResult install = program_.Run({"install", package, "--mod", Mod().string()});
        EXPECT_EQ(check.status, 1) << check.out;
        EXPECT_EQ(install.status, 1) << install.out;
        EXPECT_FALSE(check.err.empty());
        EXPECT_EQ(install.err, check.err);
        EXPECT_EQ(ReadFileTree(Mod()), before);
        EXPECT_FALSE(std::filesystem::exists(program_.BackupFolder() / "history"));
    }
}

TEST_F(CliCheckTest, AGoodModPassesAndNothingAnywhereChanges) {
    ModFolder mod(Mod());
    const std::string package = Save(UnitPackage());
    const FileTree before = ReadFileTree(dir_.Path());
    const CliResult result = program_.Run({"check", package, "--mod", Mod().string()});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("Внедрение пройдёт."), std::string::npos) << result.out;
    FileTree after = ReadFileTree(dir_.Path());
    // The program's own record of this run's output (program.<run>.out and .err) is the one new file.
    EXPECT_EQ(std::erase_if(after, [](const auto& file) { return file.first.starts_with("program."); }), 2u);
    EXPECT_EQ(after, before);
}

// What check says each file will hold is what the install then writes: the mod's text files grow by their
// entries, the name file is rewritten, and the copies take the package's blobs.
TEST_F(CliCheckTest, SaysToTheByteWhatTheInstallWrites) {
    ModFiles files;
    *files.unitList += "type no line end";  // the entry's first line end closes it
    ModFolder mod(Mod(), files);
    std::filesystem::create_directories(Mod() / "data/UI/units/gauls");
    WriteBytes((Mod() / "data/UI/units/gauls/#test_unit.TGA").string(), "an earlier card");
    PackageContent content = UnitPackage({"romans_julii", "gauls", "britons"});
    content.cardSets.pop_back();  // britons' cards: none in the package, none in temp; its copies are skipped
    const std::string package = Save(content);

    const CliResult checked = program_.Run({"check", package, "--mod", Mod().string(), "--json"});
    const json report = json::parse(checked.out);
    ASSERT_EQ(report.at("installWouldRun"), true) << checked.out;
    ASSERT_EQ(program_.Run({"install", package, "--mod", Mod().string()}).status, 0);

    const FileTree installed = ReadFileTree(Mod());
    std::size_t changed = 0;
    for (const json& file : report.at("files")) {
        std::string path = file.at("path");
        std::replace(path.begin(), path.end(), '\\', '/');
        SCOPED_TRACE(path);
        const auto found = installed.find(path);
        if (file.at("after").is_null()) {
            EXPECT_EQ(found, installed.end());
            continue;
        }
        ASSERT_NE(found, installed.end());
        EXPECT_EQ(file.at("after").get<std::uint64_t>(), found->second.size());
        if (file.at("before") != file.at("after")) ++changed;
    }
    // The three text files, the model, three textures, two cards and two info images; britons' two are skipped.
    EXPECT_EQ(report.at("files").size(), 13u);
    EXPECT_GE(changed, 10u);
    EXPECT_EQ(report.at("files")[0].at("path"), "data\\export_descr_unit.txt");
    EXPECT_EQ(report.at("files")[0].at("before"), files.unitList->size());
}

}  // namespace
}  // namespace morvex::test
