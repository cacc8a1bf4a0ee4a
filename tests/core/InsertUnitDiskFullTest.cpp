#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "install/InsertUnit.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FaultInjection.h"
#include "platform/SystemError.h"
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
    const char* failingFile;  // the mod's file whose rewrite meets the full disk
    std::string message;
    const char* lastStatus;  // UTF-8
};

void PrintTo(const DiskFullCase& c, std::ostream* out) {
    *out << c.name;
}

class InsertUnitDiskFullTest : public ::testing::TestWithParam<DiskFullCase> {};

// The disk fills while one of the three text files is rewritten: that file stays whole, the install stops with the
// message the file's kind gives, and no temporary file is left in the mod.
TEST_P(InsertUnitDiskFullTest, LeavesTheFileWholeAndStops) {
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
    const std::string before = ReadBytes(mod.File(c.failingFile));

    test::RecordingInstallSink sink;
    std::string message = "no failure";
    try {
        InsertUnit(test::UnitRequest(mod.Text(), program.Text()), sink);
    } catch (const Exception& failure) {
        message = failure.Message();
    }
    EXPECT_EQ(message, c.message);
    ASSERT_FALSE(sink.events.empty());
    EXPECT_EQ(sink.events.back(), "status: " + Utf8ToAnsi(c.lastStatus));
    EXPECT_EQ(ReadBytes(mod.File(c.failingFile)), before);
    for (const std::string& name : test::FilesUnder(mod.Path())) {
        EXPECT_EQ(name.find('~'), std::string::npos) << "a temporary file is left: " << name;
    }
    // The stages before the failing one did their work.
    if (std::string(c.failingFile) != test::kModUnitList) {
        EXPECT_NE(ReadBytes(mod.File(test::kModUnitList)), *c.files.unitList);
    }
    if (std::string(c.failingFile) == test::kModModelFile) {
        EXPECT_EQ(ReadBytes(mod.File("data/models_unit/Morvex_importer/test_model.CAS")), test::ExtractedModel());
    }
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

// The same through the platform's fault seam, which needs no root and runs on every system: the nth write (or rename)
// of a replacing write fails. The install makes three of them, in order: the unit list, the name file, the model file.
TEST(InsertUnitFaultTest, EachRewriteFailsWholeOrNotAtAll) {
    const struct {
        FileOperation kind;
        int nth;
        int error;
        const char* file;
        std::string message;  // "%s" stands for the mod's name file as the install names it
    } cases[] = {
        {FileOperation::Write, 1, syserr::kDiskFull, test::kModUnitList, "I/O error 112"},
        {FileOperation::Write, 2, syserr::kDiskFull, test::kModNameFile, "Stream write error"},
        {FileOperation::Write, 3, syserr::kDiskFull, test::kModModelFile, "I/O error 112"},
        {FileOperation::Replace, 1, syserr::kSharingViolation, test::kModUnitList, "I/O error 32"},
        {FileOperation::Replace, 2, syserr::kSharingViolation, test::kModNameFile, "Cannot create file %s"},
        {FileOperation::Replace, 3, syserr::kAccessDenied, test::kModModelFile, "File access denied"},
        {FileOperation::OpenForWriting, 3, syserr::kAccessDenied, test::kModNameFile, "Cannot create file %s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(FileOperationName(c.kind)) + " " + std::to_string(c.nth) + ": " + c.file);
        test::TempDir dir;
        ModFolder mod(dir.Path() / "mod");
        test::ProgramFolder program(dir.Path() / "program", {"gauls"});
        const std::string before = ReadBytes(mod.File(c.file));
        test::RecordingInstallSink sink;
        std::string message = "no failure";
        {
            ScopedFault fault(c.kind, c.nth, c.error);
            try {
                InsertUnit(test::UnitRequest(mod.Text(), program.Text(), {"gauls"}), sink);
            } catch (const Exception& failure) {
                message = failure.Message();
            }
            EXPECT_TRUE(fault.Fired());
        }
        std::string expected = c.message;
        if (const std::size_t at = expected.find("%s"); at != std::string::npos) {
            expected.replace(at, 2, mod.Text() + "\\data\\text\\export_units.txt");
        }
        EXPECT_EQ(message, expected);
        EXPECT_EQ(ReadBytes(mod.File(c.file)), before);
        for (const std::string& name : test::FilesUnder(mod.Path())) {
            EXPECT_EQ(name.find('~'), std::string::npos) << "a temporary file is left: " << name;
        }
    }
}

}  // namespace
}  // namespace morvex
