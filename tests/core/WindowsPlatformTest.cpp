// What only Windows enforces or does itself: the sharing that files are opened with, replacing files that others
// hold, the system's comparison of names and its code page conversions.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "package/PackageReader.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileNameCase.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ReplacingFile.h"
#include "platform/TextFile.h"
#include "support/FailureMessage.h"
#include "support/FileBytes.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::ReadBytes;
using test::WriteBytes;

using test::TempDir;

// A handle of "another program": the system keeps its share mode against ours whichever process holds it.
class OtherHandle {
public:
    OtherHandle(const std::string& path, DWORD access, DWORD share)
        : handle_(CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
          error_(handle_ == INVALID_HANDLE_VALUE ? GetLastError() : 0) {}
    ~OtherHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    OtherHandle(const OtherHandle&) = delete;
    OtherHandle& operator=(const OtherHandle&) = delete;

    bool Opened() const { return handle_ != INVALID_HANDLE_VALUE; }
    DWORD Error() const { return error_; }

private:
    HANDLE handle_;
    DWORD error_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::size_t EntriesIn(const TempDir& dir) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++count;
    return count;
}

TEST(WindowsSharingTest, PackageHeldOpenElsewhereCannotBeOpened) {
    TempDir dir;
    const std::string path = dir.File("Unit.morvex");
    test::PackageBytes().ShortString("MorvexPAKx0.1").Save(path);
    {
        // Even a reader that lets everybody else in keeps the package from being opened without sharing.
        OtherHandle reader(path, GENERIC_READ, kShareAll);
        ASSERT_TRUE(reader.Opened());
        EXPECT_EQ(test::FailureMessage([&] { PackageReader package(path); }), "Cannot open file " + path);
    }
    PackageReader package(path);
    EXPECT_EQ(package.ReadString(), "MorvexPAKx0.1");
}

TEST(WindowsSharingTest, OpenPackageKeepsEveryoneElseOutUntilClosed) {
    TempDir dir;
    const std::string path = dir.File("Unit.morvex");
    test::PackageBytes().ShortString("a").Save(path);
    PackageReader package(path);
    for (const DWORD access : {DWORD{GENERIC_READ}, DWORD{GENERIC_WRITE}}) {
        OtherHandle other(path, access, kShareAll);
        EXPECT_FALSE(other.Opened());
        EXPECT_EQ(other.Error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    package.Close();
    EXPECT_TRUE(OtherHandle(path, GENERIC_WRITE, 0).Opened());
}

TEST(WindowsSharingTest, TextFileWrittenElsewhereGivesIoError32) {
    TempDir dir;
    const std::string path = dir.File("export_descr_unit.txt");
    WriteBytes(path, "type unit\r\n");
    OtherHandle writer(path, GENERIC_WRITE, kShareAll);
    ASSERT_TRUE(writer.Opened());
    const std::vector<std::pair<const char*, std::function<void()>>> opens = {
        {"read", [&] { TextFileReader reader(path); }},
        {"append", [&] { TextFileWriter w(path, TextFileWriter::Mode::Append); }},
        {"create", [&] { TextFileWriter w(path, TextFileWriter::Mode::Create); }},
    };
    for (const auto& [name, open] : opens) {
        try {
            open();
            ADD_FAILURE() << name << " opened a file that another program writes";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), 32) << name;
            EXPECT_EQ(e.Message(), "I/O error 32") << name;
        }
    }
    EXPECT_EQ(ReadBytes(path), "type unit\r\n");
}

TEST(WindowsSharingTest, OpenTextFileLetsOthersReadButNotWrite) {
    TempDir dir;
    const std::string path = dir.File("descr_model_battle.txt");
    WriteBytes(path, "line\r\n");
    {
        TextFileReader reader(path);
        EXPECT_TRUE(OtherHandle(path, GENERIC_READ, kShareAll).Opened());
        OtherHandle writer(path, GENERIC_WRITE, kShareAll);
        EXPECT_EQ(writer.Error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        EXPECT_EQ(reader.ReadLine(), "line");
    }
    TextFileWriter appender(path, TextFileWriter::Mode::Append);
    EXPECT_TRUE(OtherHandle(path, GENERIC_READ, kShareAll).Opened());
    EXPECT_EQ(OtherHandle(path, GENERIC_WRITE, kShareAll).Error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    appender.WriteLine("more");
    appender.Close();
    EXPECT_EQ(ReadBytes(path), "line\r\nmore\r\n");
}

TEST(WindowsSharingTest, ReplacingAFileHeldElsewhereLeavesItWhole) {
    TempDir dir;
    const std::string target = dir.File("export_units.txt");
    const std::string source = dir.File("model.cas");
    WriteBytes(target, "old");
    WriteBytes(source, "new");
    OtherHandle holder(target, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(holder.Opened());

    EXPECT_NE(ReplacingFile::Copy(source, target), 0);
    TextFileWriter replacing(target, TextFileWriter::Mode::Replace);
    replacing.WriteLine("new");
    EXPECT_EQ(test::FailureMessage([&] { replacing.Close(); }), "I/O error 32");

    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(EntriesIn(dir), 2u) << "a temporary file was left behind";
}

TEST(WindowsSharingTest, CopyReplacesATargetThatIsNotHeld) {
    TempDir dir;
    WriteBytes(dir.File("UNIT_HIGH.cas"), "model");
    WriteBytes(dir.File("unit_high.CAS.bak"), "old backup");
    EXPECT_EQ(ReplacingFile::Copy(dir.File("unit_high.cas"), dir.File("UNIT_HIGH.CAS.BAK")), 0);
    EXPECT_EQ(ReadBytes(dir.File("unit_high.CAS.bak")), "model");
    EXPECT_EQ(EntriesIn(dir), 2u);
}

// The system's copy leaves its bytes to the lazy writer: the copy is opened again to be flushed, made writable for it
// when it took a read-only attribute from its source, and has that attribute again once it stands in its place.
TEST(WindowsSharingTest, ACopyOfAReadOnlyFileIsFlushedAndKeepsItsAttributes) {
    TempDir dir;
    const std::string source = dir.File("card.tga");
    const std::string target = dir.File("#unit.tga");
    const std::string systemCopy = dir.File("system.tga");
    WriteBytes(source, "card");
    WriteBytes(target, "old");
    WriteBytes(systemCopy, "old");
    ASSERT_TRUE(SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY));
    // What the system's own copy gives onto an existing file (Windows copies the read-only mark; Wine does not).
    ASSERT_TRUE(CopyFileA(source.c_str(), systemCopy.c_str(), FALSE));
    const DWORD expected = GetFileAttributesA(systemCopy.c_str()) & FILE_ATTRIBUTE_READONLY;

    EXPECT_EQ(ReplacingFile::Copy(source, target), 0);
    EXPECT_EQ(ReadBytes(target), "card");
    EXPECT_EQ(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_READONLY, expected);
    EXPECT_EQ(EntriesIn(dir), 3u) << "a temporary file was left behind";
    for (const std::string& file : {source, target, systemCopy}) {
        SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(WindowsFoldersTest, ForceDirectoriesMakesNothingOnAMissingDrive) {
    TempDir dir;
    const DWORD drives = GetLogicalDrives();
    char letter = 0;
    for (char c = 'Q'; c <= 'Y' && letter == 0; ++c) {
        if ((drives & (1u << (c - 'A'))) == 0) letter = c;
    }
    if (letter == 0) GTEST_SKIP() << "every drive letter is in use";
    const std::string before = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(dir.Text()));
    EXPECT_FALSE(ForceDirectories(std::string(1, letter) + ":\\Mods\\data"));
    ASSERT_TRUE(SetCurrentDir(before));
    EXPECT_EQ(EntriesIn(dir), 0u) << "a folder was made in the current folder instead";
}

// The file system decides which names are one file; the program's comparison must agree with it for every letter of
// Windows-1251 and beyond it. (Paths are joined as program texts: the library's paths read narrow texts as
// UTF-8.)
TEST(WindowsFileNamesTest, CompareAsTheFileSystemDoes) {
    TempDir dir;
    // Every letter of Windows-1251 and some it lacks, upper-cased by the system, names the same file.
    std::u16string letters =
        Utf8ToUtf16(Windows1251ToUtf8(std::string("\x80\x81\x83\x8A\x8C\x8D\x8E\x8F\x90\x9A"
                                                  "\x9C\x9D\x9E\x9F\xA1\xA2\xA3\xA5\xA8\xAA"
                                                  "\xAF\xB2\xB3\xB4\xB8\xBA\xBC\xBD\xBE\xBF")));
    for (char16_t c = 0x410; c <= 0x44F; ++c) letters.push_back(c);
    letters += u"üéāα";
    for (char16_t c : letters) {
        std::wstring upper(1, static_cast<wchar_t>(c));
        CharUpperBuffW(upper.data(), 1);
        if (upper[0] == static_cast<wchar_t>(c)) continue;
        const std::string letter = Utf16ToUtf8(std::u16string(1, c));
        const std::string upperLetter = Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(upper[0])));
        const std::string name = dir.Text() + "\\x" + letter + ".txt";
        WriteWholeFile(name, "x", 1);
        EXPECT_TRUE(FileExists(dir.Text() + "\\x" + upperLetter + ".txt")) << static_cast<int>(c);
        EXPECT_TRUE(SameFileName("x" + letter + ".txt", "X" + upperLetter + ".TXT")) << static_cast<int>(c);
        EXPECT_TRUE(RemoveFile(name)) << static_cast<int>(c);
    }
    WriteWholeFile(dir.Text() + std::string("\\ёж.txt"), "x", 1);
    EXPECT_FALSE(FileExists(dir.Text() + std::string("\\еж.txt")));
    EXPECT_FALSE(SameFileName(std::string("ёж.txt"), std::string("еж.txt")));
}

// The system's conversions count in int and the program's converts texts longer than one call takes in pieces; no
// character may be lost or doubled where one piece ends.
TEST(WindowsCodePageTest, LongTextsConvertWhole) {
    std::string utf8(std::size_t{1} << 26, 'a');
    utf8 += "При";
    utf8.insert(0, "А");
    const std::u16string wide = Utf8ToUtf16(utf8);
    ASSERT_EQ(wide.size(), (std::size_t{1} << 26) + 4);
    EXPECT_EQ(wide.front(), u'\u0410');
    EXPECT_EQ(wide.substr(wide.size() - 4), u"a\u041F\u0440\u0438");
    EXPECT_TRUE(Utf16ToUtf8(wide) == utf8);  // no 64 MB diff on failure
}

}  // namespace
}  // namespace morvex

#endif  // _WIN32
