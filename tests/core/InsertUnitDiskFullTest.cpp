#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "install/InsertUnit.h"
#include "journal/ModRestore.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FaultInjection.h"
#include "platform/SystemError.h"
#include "support/CutShort.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/InstallFixture.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/SmallFilesystem.h"
#include "support/TempDir.h"


namespace morvex {
namespace {

using test::ModFiles;
using test::ModFolder;
using test::ReadBytes;
using test::WriteBytes;

constexpr std::size_t kDiskSize = 1024 * 1024;
constexpr std::size_t kLeftFree = 64 * 1024;
constexpr std::size_t kLargeFile = 256 * 1024;  // more than is left free

// Lines of 8-bit text, or of UTF-16 after the mark, that add up to at least size bytes.
std::string LargeText(std::size_t size) {
    std::string text;
    while (text.size() < size) text += "stat_cost        1, 390, 160, 60, 70, 390\r\n";
    return text;
}
std::string LargeNameFile(std::size_t size) {
    std::u16string text = u"\uFEFF";
    while (text.size() * 2 < size) text += u"{name}\u041D\u0430\u0437\u0432\u0430\u043D\u0438\u0435\r\n";
    return test::Utf16File(text);
}

struct DiskFullCase {
    const char* name;
    ModFiles files;
    const char* failingFile;  // the mod's file whose rewrite or append meets the full disk
    std::string cause;        // the system's words, inside the message that names the file
    const char* lastStatus;   // UTF-8
};

void PrintTo(const DiskFullCase& c, std::ostream* out) {
    *out << c.name;
}

class InsertUnitDiskFullTest : public ::testing::TestWithParam<DiskFullCase> {};

// Lines of the unit's entry for file, which add up to more than is left free: the three text files are appended to
// in place, so only an entry larger than the room left meets the full disk there.
void AddLargeEntry(const char* file, InstallRequest& request) {
    const std::string which = file;
    for (std::size_t size = 0; size < 2 * kLeftFree; size += 64) {
        if (which == test::kModUnitList) request.unitEntryLines.push_back(";; " + std::string(59, 'c'));
        if (which == test::kModNameFile) request.unitNameLines.push_back("{test_dict_more}" + std::string(16, 'n'));
        if (which == test::kModModelFile)
            request.modelEntryLines.push_back("model_sprite\t\t\t60.0, " + std::string(40, 's'));
    }
}

// The disk fills while one of the three text files is rewritten or appended to: that file stays whole, the install
// stops with a message that names the file, the next step and the words the file's kind gives, the stages before it
// are put back, and no temporary file is left in the mod.
TEST_P(InsertUnitDiskFullTest, LeavesTheFileWholeAndPutsTheModBack) {
    const DiskFullCase& c = GetParam();
    test::SmallFilesystem disk(kDiskSize);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    test::TempDir dir;
    ModFolder mod(disk.File("mod"), c.files);
    test::ProgramFolder program(dir.Path() / "program", {"gauls", "romans_julii"});
    // Whatever the stages before the failing one write fits into what is left.
    WriteBytes(disk.File("spacer"), std::string(kLeftFree, 's'));
    disk.Fill();
    std::filesystem::remove(disk.File("spacer"));
    const test::FileTree before = test::ReadFileTree(mod.Path());
    const std::vector<std::string> foldersBefore = test::FoldersUnder(mod.Path());

    test::RecordingInstallSink sink;
    std::string message = "no failure";
    try {
        InstallRequest request = test::UnitRequest(mod.Text(), program.Text());
        AddLargeEntry(c.failingFile, request);
        InsertUnit(request, sink);
    } catch (const Exception& failure) {
        message = failure.Message();
    }
    std::string failing = c.failingFile;
    std::replace(failing.begin(), failing.end(), '/', '\\');  // as the program names a mod's file
    EXPECT_EQ(message, "Ошибка: не удалось записать файл " + mod.Text() + "\\" + failing + " (" + c.cause +
                           "). Освободите место на диске или закройте программу, которая держит этот файл (игру, "
                           "редактор), и повторите.\r\nМод возвращён в то состояние, в котором он был до установки.");
    ASSERT_FALSE(sink.events.empty());
    EXPECT_EQ(sink.events.back(), "status: " + std::string(c.lastStatus));
    EXPECT_EQ(test::ReadFileTree(mod.Path()), before) << "every file as it was, and no temporary left";
    EXPECT_EQ(test::FoldersUnder(mod.Path()), foldersBefore);
}

ModFiles WithLarge(const char* which) {
    ModFiles files;
    if (std::string(which) == test::kModUnitList) files.unitList = LargeText(kLargeFile);
    if (std::string(which) == test::kModNameFile) files.nameFile = LargeNameFile(kLargeFile);
    if (std::string(which) == test::kModModelFile) files.modelFile = LargeText(kLargeFile);
    return files;
}

INSTANTIATE_TEST_SUITE_P(
    EachRewrite, InsertUnitDiskFullTest,
    ::testing::Values(DiskFullCase{"UnitList", WithLarge(test::kModUnitList), test::kModUnitList, "I/O error 112",
                                   "Внесение изменений в export_descr_unit.txt..."},
                      DiskFullCase{"NameFile", WithLarge(test::kModNameFile), test::kModNameFile, "Stream write error",
                                   "Внедрение UNICODE: text\\export_units.txt..."},
                      DiskFullCase{"ModelFile", WithLarge(test::kModModelFile), test::kModModelFile, "I/O error 112",
                                   "Внедрение модели: descr_model_battle.txt..."}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32

struct CutShortCase {
    const char* name;
    const char* file;  // the large file the install was appending to when it ended
    int write;         // that append's write: after the backup log's, the mark's and the journal's, each journal write
                       // before a change
};

void PrintTo(const CutShortCase& c, std::ostream* out) {
    *out << c.name;
}

class AppendCutShortOnAFullDiskTest : public ::testing::TestWithParam<CutShortCase> {};

// An install that ended in the middle of an append (a crash, a power cut) left part of its entry in a large file; on
// a disk with far less room than a copy of that file, the next start's put-back cuts it back in place.
TEST_P(AppendCutShortOnAFullDiskTest, IsCutBackWithoutRoomForACopy) {
    const CutShortCase& c = GetParam();
    test::SmallFilesystem disk(kDiskSize);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    test::TempDir dir;
    ModFolder mod(disk.File("mod"), WithLarge(c.file));
    test::ProgramFolder program(dir.Path() / "program", {"gauls", "romans_julii"});
    const test::FileTree before = test::ReadFileTree(mod.Path());

    const auto install = [&] {
        test::RecordingInstallSink sink;
        InsertUnit(test::UnitRequest(mod.Text(), program.Text()), sink);
    };
    ASSERT_EQ(test::RunCutShort(FileOperation::Write, c.write, install), test::CutShortEnd::CutShort)
        << "the install did not end at the write it was to end at";
    ASSERT_GT(ReadBytes(mod.File(c.file)).size(), before.at(c.file).size()) << "ended inside the append";

    WriteBytes(disk.File("spacer"), std::string(kLeftFree, 's'));
    disk.Fill();
    std::filesystem::remove(disk.File("spacer"));
    EXPECT_TRUE(PutBackUnfinishedInstall(program.Text()));
    EXPECT_EQ(test::ReadFileTree(mod.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(EachAppend, AppendCutShortOnAFullDiskTest,
                         ::testing::Values(CutShortCase{"UnitList", test::kModUnitList, 5},
                                           CutShortCase{"NameFile", test::kModNameFile, 7},
                                           CutShortCase{"ModelFile", test::kModModelFile, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

}  // namespace
}  // namespace morvex
