#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FaultInjection.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "settings/OptionsFile.h"
#include "support/FailureMessage.h"
#include "support/FileBytes.h"
#include "support/SmallFilesystem.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Reads the file; returns what was read and the message of the failure that ended the reading ("" for none).
std::pair<OptionsFileContent, std::string> Read(const std::string& path) {
    // Filled through a reference while the reading goes on, so the parts taken in before a failure
    // are still returned beside its message.
    OptionsFileContent content;
    const std::string message = test::FailureMessage([&] { ReadOptionsFile(path, content); });
    return {content, message};
}

// A portable copy of the program keeps its library and mods beside it, named relative to its own folder.
TEST(OptionsFileTest, ARelativeFolderIsTakenFromTheProgramFolder) {
    const std::string d = JoinPath("", "");
    EXPECT_EQ(OptionsFolder("/opt/morvex", "../sample/mod"), "/opt" + d + "sample" + d + "mod");
    EXPECT_EQ(OptionsFolder("C:\\Morvex", "library"), "C:\\Morvex" + d + "library");
    EXPECT_EQ(OptionsFolder("/opt/morvex", "D:\\Games\\Rome\\"), "D:\\Games" + d + "Rome");
    EXPECT_EQ(OptionsFolder("/opt/morvex", ""), "");
}

TEST(OptionsFileTest, RoundTripsCyrillicEmptyNamesAndBlanks) {
    test::TempDir dir;
    const std::string path = dir.File("options.ini");
    const std::string folder = std::string("D:\\Юниты RTW ");
    const std::vector<ModEntry> mods = {
        {"Mod one", "D:\\Games\\RTW\\mods\\mod_one"},
        {std::string("Нет данных"), "D:\\Games\\RTW\\mods\\mod_two"},
        {"", ""},
        {"  padded  ", " D:\\x "},
    };
    WriteOptionsFile(path, folder, mods);
    EXPECT_EQ(ReadBytes(path).substr(0, 40), "Morvex Unit Browser. Configuration.\r\n" + folder.substr(0, 3));

    const auto [content, error] = Read(path);
    EXPECT_EQ(error, "");
    EXPECT_EQ(content.libraryFolder, folder);
    EXPECT_EQ(content.mods, mods);
}

// A value Windows-1251 holds is the same bytes as ever, so files of earlier versions and other tools read as before;
// any other is UTF-8 after a mark that an earlier version, taking the line for a path, finds no folder for.
TEST(OptionsFileTest, KeepsAFolderWindows1251CannotHoldAfterItsMark) {
    test::TempDir dir;
    const std::string path = dir.File("options.ini");
    const std::vector<ModEntry> mods = {
        {"Восточный ветер", "C:\\Users\\José\\Mods\\EastWind"},
        {"Aichmētai 步兵", "D:\\Мои моды"},
        {"<utf-8> looks marked", "E:\\x"},
    };
    WriteOptionsFile(path, "C:\\Users\\Jürgen\\library", mods);
    EXPECT_EQ(ReadBytes(path),
              "Morvex Unit Browser. Configuration.\r\n"
              "<utf-8>C:\\Users\\Jürgen\\library\r\n"
              "3\r\n"
              "\xC2\xEE\xF1\xF2\xEE\xF7\xED\xFB\xE9 \xE2\xE5\xF2\xE5\xF0\r\n"
              "<utf-8>C:\\Users\\José\\Mods\\EastWind\r\n"
              "<utf-8>Aichmētai 步兵\r\n"
              "D:\\\xCC\xEE\xE8 \xEC\xEE\xE4\xFB\r\n"
              "<utf-8><utf-8> looks marked\r\n"
              "E:\\x\r\n");
    const auto [content, error] = Read(path);
    EXPECT_EQ(error, "");
    EXPECT_EQ(content.libraryFolder, "C:\\Users\\Jürgen\\library");
    EXPECT_EQ(content.mods, mods);
}

TEST(OptionsFileTest, NoModsIsExactlyThreeLines) {
    test::TempDir dir;
    WriteOptionsFile(dir.File("options.ini"), "", {});
    EXPECT_EQ(ReadBytes(dir.File("options.ini")), "Morvex Unit Browser. Configuration.\r\n\r\n0\r\n");
}

TEST(OptionsFileTest, ReadsTheCountLineByTheNumberRules) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
        std::vector<ModEntry> mods;
    };
    const std::vector<Case> cases = {
        {"LF only", "\nlib\n1\nA\nB\n", "", {{"A", "B"}}},
        {"any first line", "whatever\r\nlib\r\n0\r\n", "", {}},
        {"leading blank", "h\r\nlib\r\n 2\r\nA\r\nB\r\nC\r\nD\r\n", "", {{"A", "B"}, {"C", "D"}}},
        {"trailing blank", "h\r\nlib\r\n2 \r\nA\r\nB\r\n", "'2 ' is not a valid integer value", {}},
        {"hexadecimal", "h\r\nlib\r\n$2\r\nA\r\nB\r\nC\r\nD\r\n", "", {{"A", "B"}, {"C", "D"}}},
        {"zero", "h\r\nlib\r\n0\r\nA\r\nB\r\n", "", {}},
        {"negative", "h\r\nlib\r\n-4\r\nA\r\nB\r\n", "", {}},
        {"fewer mods than said", "h\r\nlib\r\n3\r\nA\r\nB\r\nC\r\nD\r\n", "", {{"A", "B"}, {"C", "D"}, {"", ""}}},
        {"lines after the last mod", "h\r\nlib\r\n1\r\nA\r\nB\r\nextra\r\n", "", {{"A", "B"}}},
        {"two lines only", "h\r\nlib\r\n", "'' is not a valid integer value", {}},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        WriteBytes(dir.File("options.ini"), c.text);
        const auto [content, error] = Read(dir.File("options.ini"));
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(content.libraryFolder, "lib") << c.name;
        EXPECT_EQ(content.mods, c.mods) << c.name;
    }
}

TEST(OptionsFileTest, EmptyOrMissingFile) {
    test::TempDir dir;
    WriteBytes(dir.File("options.ini"), "");
    auto [content, error] = Read(dir.File("options.ini"));
    EXPECT_EQ(error, "'' is not a valid integer value");
    EXPECT_EQ(content.libraryFolder, "");

    std::tie(content, error) = Read(dir.File("absent.ini"));
    EXPECT_EQ(error, "File not found");
    EXPECT_FALSE(content.libraryFolder.has_value());
    EXPECT_TRUE(content.mods.empty());
}

TEST(OptionsFileTest, AHugeCountAddsOnlyBoundedEmptyRows) {
    test::TempDir dir;
    WriteBytes(dir.File("options.ini"), "h\r\nlib\r\n2147483647\r\nA\r\nB\r\n");
    const auto [content, error] = Read(dir.File("options.ini"));
    EXPECT_EQ(error, "");
    ASSERT_EQ(content.mods.size(), static_cast<std::size_t>(kMaxMods));
    EXPECT_EQ(content.mods.front(), (ModEntry{"A", "B"}));
    EXPECT_EQ(content.mods.back(), (ModEntry{"", ""}));
}

TEST(OptionsFileTest, AWriteThatFailsPartWayKeepsTheOldFileWhole) {
    test::SmallFilesystem disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    const std::string path = disk.File("options.ini");
    WriteOptionsFile(path, "old library", {{"old mod", "old folder"}});
    const std::string before = ReadBytes(path);
    disk.Fill();

    const std::vector<ModEntry> many(2000, ModEntry{std::string(40, 'n'), std::string(80, 'f')});
    try {
        WriteOptionsFile(path, "new library", many);
        ADD_FAILURE() << "the write succeeded on a full disk";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "I/O error 112");
    }
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(OptionsFileTest, AFolderThatCannotBeWrittenDeniesAccess) {
    test::SmallFilesystem disk(64 * 1024, /*readOnly=*/true);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    try {
        WriteOptionsFile(disk.File("options.ini"), "lib", {});
        ADD_FAILURE();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "File access denied");
    }
}

// Every write point of the save, failed in turn with each of the errors a user meets most (the disk full, no access,
// the file held by another program): the save reports the text-file message, and the old file stays byte for byte
// with nothing left beside it.
TEST(OptionsFileTest, ASaveFailingAtAnyWritePointKeepsTheOldFile) {
    struct Fault {
        int error;
        std::string message;
    };
    const Fault faults[] = {
        {syserr::kDiskFull, "I/O error 112"},
        {syserr::kAccessDenied, "File access denied"},
        {syserr::kSharingViolation, "I/O error 32"},
    };
    test::TempDir dir;
    const std::string path = dir.File("options.ini");
    const std::vector<ModEntry> mods = {{"new mod", "D:\\mods\\new"}, {std::string("Мод"), "D:\\mods\\other"}};
    const auto save = [&] { WriteOptionsFile(path, "new library", mods); };

    WriteOptionsFile(path, "old library", {{"old mod", "old folder"}});
    const std::string before = ReadBytes(path);
    ScopedFault counter;
    save();
    ASSERT_NE(ReadBytes(path), before);
    for (FileOperation kind : {FileOperation::OpenForWriting, FileOperation::Write, FileOperation::Replace}) {
        EXPECT_GE(counter.Count(kind), 1) << "the save has no " << FileOperationName(kind) << " point";
    }

    for (FileOperation kind : kAllFileOperations) {
        for (int n = 1; n <= counter.Count(kind); ++n) {
            for (const Fault& fault : faults) {
                SCOPED_TRACE(testing::Message() << FileOperationName(kind) << " " << n << ", error " << fault.error);
                WriteBytes(path, before);
                ScopedFault failing(kind, n, fault.error);
                EXPECT_EQ(test::FailureMessage(save), fault.message);
                EXPECT_TRUE(failing.Fired());
                EXPECT_EQ(ReadBytes(path), before);
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
                    << "something was left beside the options file";
            }
        }
    }
}

}  // namespace
}  // namespace morvex
