#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/CodePage.h"
#include "platform/PathKind.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

TEST(PathsTest, TakesPathTextsApart) {
    struct Case {
        std::string path, folder, last, extension;
    };
    const std::vector<Case> cases = {
        {"C:\\Tools\\x.exe", "C:\\Tools", "x.exe", "exe"},
        {"C:\\x.exe", "C:\\", "x.exe", "exe"},
        {"C:x.exe", "C", "x.exe", "exe"},
        {"data\\text\\export_units.txt", "data\\text", "export_units.txt", "txt"},
        {"/opt/morvex/temp_stream.tga", "/opt/morvex", "temp_stream.tga", "tga"},
        {"/x", "/", "x", ""},
        {"name", "", "name", ""},
        {"a.b\\UNIT_TEXTURE_x.TGA.DDS", "a.b", "UNIT_TEXTURE_x.TGA.DDS", "DDS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(LastComponent(c.path), c.last) << c.path;
        EXPECT_EQ(ExtensionOf(c.path), c.extension) << c.path;
    }
}

TEST(PathsTest, JoinAndSplit) {
#ifdef _WIN32
    EXPECT_EQ(JoinPath("C:\\Lib", "units"), "C:\\Lib\\units");
    EXPECT_EQ(ShownPath("C:/Mods\\East/data\\x.txt"), "C:\\Mods\\East\\data\\x.txt");
#else
    EXPECT_EQ(JoinPath("/lib", "units"), "/lib/units");
    EXPECT_EQ(ShownPath("/mods/East\\data\\x.txt"), "/mods/East/data/x.txt");
#endif
    EXPECT_EQ(JoinPath("C:\\", "units"), "C:\\units");
    EXPECT_EQ(JoinPath("/", "units"), "/units");

    struct Case {
        std::string path, root;
        std::vector<std::string> components;
    };
    const std::vector<Case> cases = {
        {"C:\\Games\\\\Rome\\", "C:\\", {"Games", "Rome"}},
        {"/home/user", "/", {"home", "user"}},
        {"C:", "C:", {}},
        {"data\\text", "", {"data", "text"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.root, c.root) << c.path;
        EXPECT_EQ(parts.components, c.components) << c.path;
    }
}

TEST(PathsTest, ExeFolderKeepsTheDelimiterOnlyAtARoot) {
    EXPECT_EQ(ExeFolderOf("C:\\Tools\\x.exe"), "C:\\Tools");
    EXPECT_EQ(ExeFolderOf("C:\\x.exe"), "C:\\");
    EXPECT_EQ(ExeFolderOf("/opt/morvex/MorvexUnitBrowser"), "/opt/morvex");
    EXPECT_EQ(ExeFolderOf("/MorvexUnitBrowser"), "/");
}

TEST(PathsTest, AbsolutePathTakesARelativePathFromTheBase) {
    struct Case {
        std::string base, path, absolute;
    };
    const std::string d = JoinPath("", "");  // the system's own delimiter joins the names kept
    const std::vector<Case> cases = {
        {"C:\\Games", "..\\sample\\mod", "C:\\sample" + d + "mod"},
        {"/opt/morvex", "../sample/library", "/opt" + d + "sample" + d + "library"},
        {"/opt/morvex", "./mods/./Rome/", "/opt" + d + "morvex" + d + "mods" + d + "Rome"},
        {"/opt/morvex", "/srv/mods/Rome/", "/srv" + d + "mods" + d + "Rome"},
        {"/opt/morvex", "C:\\Games\\Rome\\\\", "C:\\Games" + d + "Rome"},
        {"/opt", "../../..", "/"},
        {"C:\\Games", "D:\\", "D:\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(AbsolutePath(c.base, c.path), c.absolute) << c.base << " + " << c.path;
}

// Windows takes the path text as it is; the lookup below is the POSIX stand-in for its file system.
#ifndef _WIN32
class NativePathTest : public ::testing::Test {
protected:
    void Touch(const std::filesystem::path& relative) {
        std::filesystem::create_directories((dir.Path() / relative).parent_path());
        std::ofstream(dir.Path() / relative) << relative.string();
    }
    std::string Native(const std::string& relative) { return ToNativePath(dir.Text() + "\\" + relative); }
    std::string Expected(const std::string& utf8Relative) { return (dir.Path() / utf8Relative).string(); }

    test::TempDir dir;
};

TEST_F(NativePathTest, MatchesEachComponentWithoutLetterCase) {
    Touch("Data/Text/EXPORT_UNITS.TXT");
    EXPECT_EQ(Native("data\\text\\export_units.txt"), Expected("Data/Text/EXPORT_UNITS.TXT"));
    EXPECT_EQ(Native("data/TEXT\\Export_Units.txt"), Expected("Data/Text/EXPORT_UNITS.TXT"));
    // In a folder written as it is, only the last component is looked up; a new one keeps its case.
    EXPECT_EQ(Native("Data\\Text\\export_units.txt"), Expected("Data/Text/EXPORT_UNITS.TXT"));
    EXPECT_EQ(Native("Data\\Text\\New_Names.txt"), Expected("Data/Text/New_Names.txt"));
    EXPECT_EQ(Native("Data\\Text\\..\\text\\export_units.txt"), Expected("Data/Text/../Text/EXPORT_UNITS.TXT"));
}

TEST_F(NativePathTest, PrefersTheExactNameThenTheFirstInSortedOrder) {
    // Needs a file system that tells b from B; otherwise these would be one folder.
    Touch("b/unit.txt");
    Touch("B/unit.txt");
    Touch("Unit.txt");
    Touch("UNIT.txt");
    EXPECT_EQ(Native("b\\unit.txt"), Expected("b/unit.txt"));
    EXPECT_EQ(Native("B\\unit.txt"), Expected("B/unit.txt"));
    EXPECT_EQ(Native("unit.txt"), Expected("UNIT.txt"));  // "UNIT.txt" sorts before "Unit.txt"
}

TEST_F(NativePathTest, ConvertsCyrillicAndKeepsTheCaseOfNewNames) {
    Touch("Моды/Рим.txt");
    EXPECT_EQ(Native(std::string("моды\\РИМ.TXT")), Expected("Моды/Рим.txt"));
    EXPECT_EQ(Native(std::string("МОДЫ\\Новый.TXT")), Expected("Моды/Новый.TXT"));
    EXPECT_EQ(Native("Missing\\Deeper\\File.txt"), Expected("Missing/Deeper/File.txt"));
}

// A file in folders not yet made: the folders above it that are there keep their own spelling, whether the path
// writes them so or in other letter case, however deep the folders still to be made.
TEST_F(NativePathTest, AFileInFoldersNotYetMadeKeepsTheFoldersThatAreThere) {
    Touch("Mod/Data/UI/units.txt");
    EXPECT_EQ(Native("Mod\\Data\\UI\\New\\Card.tga"), Expected("Mod/Data/UI/New/Card.tga"));
    EXPECT_EQ(Native("Mod\\Data\\UI\\New\\Deeper\\Card.tga"), Expected("Mod/Data/UI/New/Deeper/Card.tga"));
    EXPECT_EQ(Native("mod\\data\\ui\\New\\Card.tga"), Expected("Mod/Data/UI/New/Card.tga"));
    EXPECT_EQ(Native("Mod\\DATA\\UI\\New\\Card.tga"), Expected("Mod/Data/UI/New/Card.tga"));
    EXPECT_EQ(Native("Mod\\Data\\ui\\new\\deeper\\further\\Card.tga"),
              Expected("Mod/Data/UI/new/deeper/further/Card.tga"));
    EXPECT_EQ(Native("Mod\\Data\\UI\\units.txt\\New\\Card.tga"), Expected("Mod/Data/UI/units.txt/New/Card.tga"));
}

// A folder on the way that is a file or a link that leads nowhere: the path is kept as written, its new name's case
// too.
TEST_F(NativePathTest, KeepsThePathWhenItsFolderIsNoFolder) {
    Touch("Data/units.txt");
    std::filesystem::create_symlink(dir.Path() / "nowhere", dir.Path() / "Data" / "Gone");
    EXPECT_EQ(Native("Data\\units.txt\\New.txt"), Expected("Data/units.txt/New.txt"));
    EXPECT_EQ(Native("Data\\Gone\\New.txt"), Expected("Data/Gone/New.txt"));
    EXPECT_EQ(Native("data\\gone\\new.txt"), Expected("Data/Gone/new.txt"));
}

// What stands at a path, told by the lookup's own looks where it can: for each path, the same as a look at its answer.
TEST_F(NativePathTest, WhatStandsAtAPathIsWhatALookAtItsAnswerFinds) {
    Touch("Mod/Data/UI/units.txt");
    std::filesystem::create_symlink(dir.Path() / "nowhere", dir.Path() / "Mod" / "Data" / "Gone");
    struct Case {
        std::string path;
        PathKind kind;
    };
    const std::vector<Case> cases = {
        {"Mod\\Data\\UI\\units.txt", PathKind::Regular},
        {"mod\\data\\ui\\UNITS.TXT", PathKind::Regular},
        {"mod\\data\\ui", PathKind::Folder},
        {"Mod\\Data\\UI\\New.txt", PathKind::Missing},
        {"Mod\\Data\\UI\\New\\Card.tga", PathKind::Missing},
        {"Mod\\Data\\UI\\New\\Deeper\\Card.tga", PathKind::Missing},
        {"mod\\DATA\\ui\\new\\deeper\\further\\Card.tga", PathKind::Missing},
        {"Mod\\Data\\UI\\units.txt\\New\\Card.tga", PathKind::Missing},
        {"Mod\\Data\\Gone", PathKind::DeadLink},
        {"mod\\data\\GONE", PathKind::DeadLink},
        {"Mod\\Data\\Gone\\New.txt", PathKind::Missing},
        {"Elsewhere\\Data\\New.txt", PathKind::Missing},
    };
    for (const Case& c : cases) {
        const std::string path = dir.Text() + "\\" + c.path;
        EXPECT_EQ(InfoOfPath(path).kind, c.kind) << c.path;
        struct stat link {};
        const bool anything = lstat(ToNativePath(path).c_str(), &link) == 0;
        EXPECT_EQ(anything, c.kind != PathKind::Missing) << c.path;
    }
    // A folder made since the lookups above, in other case than a later path writes it, is found by that path.
    Touch("Mod/Data/UI/NEW/Card.tga");
    EXPECT_EQ(InfoOfPath(dir.Text() + "\\Mod\\Data\\UI\\new\\card.TGA").kind, PathKind::Regular);
    EXPECT_EQ(Native("Mod\\Data\\UI\\new\\Deeper\\Card.tga"), Expected("Mod/Data/UI/NEW/Deeper/Card.tga"));
}
#endif

}  // namespace
}  // namespace morvex
