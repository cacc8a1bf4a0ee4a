#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Errors.h"
#include "platform/FileCut.h"
#include "platform/SystemError.h"
#include "platform/TextFile.h"
#include "support/FileBytes.h"
#include "support/SmallFilesystem.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::ReadBytes;
using test::WriteBytes;

using test::TempDir;

// Calls ReadLine a fixed number of times without asking Eof, so a count larger than the file also
// tests that reads past the end give empty lines.
std::vector<std::string> ReadLines(const std::string& path, int count) {
    TextFileReader reader(path);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(reader.ReadLine());
    return lines;
}

// Turns the outcome of an action into a text to compare. Exceptions other than EInOutError pass
// through and fail the calling test.
template <typename Action>
std::string InOutMessage(Action action) {
    try {
        action();
    } catch (const EInOutError& e) {
        return e.Message();
    }
    return "no error";
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;  // the lines read, past the end included
};

TEST(TextFileReaderTest, FollowsTheLineRules) {
    const std::vector<ReadCase> cases = {
        {"CR LF", "one\r\ntwo\r\n", {"one", "two", "", ""}},
        {"LF only", "one\ntwo\n", {"one", "two", ""}},
        {"no line end at the end", "one\r\ntwo", {"one", "two", ""}},
        {"lone CR is dropped", "a\rb\r\nc", {"ab", "c", ""}},
        {"CR at the very end", "a\r", {"a", ""}},
        {"empty lines kept", "\r\n\nx\r\n", {"", "", "x", ""}},
        {"0x1A ends the text", std::string("one\r\ntw") + '\x1A' + "o\r\nthree\r\n", {"one", "tw", "", ""}},
        {"empty file", "", {"", ""}},
        {"Windows-1251 read", "\xCF\xF0\xE8\xE2\xE5\xF2\r\n", {"Привет", ""}},
    };
    TempDir dir;
    for (const ReadCase& c : cases) {
        WriteBytes(dir.File("t.txt"), c.bytes);
        EXPECT_EQ(ReadLines(dir.File("t.txt"), static_cast<int>(c.lines.size())), c.lines) << c.name;
    }
}

TEST(TextFileReaderTest, ReadsLongLinesAcrossItsBuffer) {
    TempDir dir;
    const std::string longLine(200000, 'x');
    WriteBytes(dir.File("t.txt"), longLine + "\r\n" + "tail");
    TextFileReader reader(dir.File("t.txt"));
    EXPECT_EQ(reader.ReadLine(), longLine);
    EXPECT_FALSE(reader.Eof());
    EXPECT_EQ(reader.ReadLine(), "tail");
    EXPECT_TRUE(reader.Eof());
}

// The reader looks for a line's end eight bytes at a time: each kind of end is found wherever it stands in a word,
// with bytes on either side that differ from it by one bit.
TEST(TextFileReaderTest, FindsALineEndAtEveryPlaceOfAWord) {
    TempDir dir;
    for (std::size_t before = 0; before < 17; ++before) {
        SCOPED_TRACE("after " + std::to_string(before) + " bytes");
        const std::string line = std::string(before, '\x0B') + std::string(before % 3, 'a');
        const std::string tail = std::string(9, '\x0C') + "\x1B";
        WriteBytes(dir.File("t.txt"), line + "\n" + line + "\r\n" + line + "\r" + tail + "\r\n" + line + '\x1A' + "x");
        TextFileReader reader(dir.File("t.txt"));
        EXPECT_EQ(reader.ReadRawLine(), line);
        EXPECT_EQ(reader.ReadRawLine(), line);
        EXPECT_EQ(reader.ReadRawLine(), line + tail) << "a lone CR is dropped";
        EXPECT_EQ(reader.ReadRawLine(), line);
        EXPECT_TRUE(reader.Eof()) << "0x1A ends the text";
    }
}

TEST(TextFileReaderTest, ReportsWhyItCannotOpen) {
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "folder");
    EXPECT_EQ(InOutMessage([&] { TextFileReader r(dir.File("missing.txt")); }), "File not found");
    EXPECT_EQ(InOutMessage([&] { TextFileReader r(dir.File("no-folder/file.txt")); }), "Invalid filename");
    EXPECT_EQ(InOutMessage([&] { TextFileReader r(dir.File("folder")); }), "File access denied");
}

TEST(TextFileReaderTest, FindsFoldersAndFilesInOtherLetterCase) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Data" / "Text");
    WriteBytes((dir.Path() / "Data" / "Text" / "EXPORT_UNITS.TXT").string(), "found\r\n");
    TextFileReader reader(dir.Text() + "\\data\\text\\export_units.txt");
    EXPECT_EQ(reader.ReadLine(), "found");
}

TEST(TextFileWriterTest, CreatesWithCrLfAndAppendsAfterTheLastByte) {
    TempDir dir;
    const std::string path = dir.File("log.txt");
    {
        TextFileWriter writer(path, TextFileWriter::Mode::Create);
        writer.WriteLine("first");
        writer.WriteLine("");
        writer.Close();
    }
    EXPECT_EQ(ReadBytes(path), "first\r\n\r\n");

    WriteBytes(path, "no line end");
    TextFileWriter appender(path, TextFileWriter::Mode::Append);
    appender.WriteLine("second");
    appender.Close();
    EXPECT_EQ(ReadBytes(path), "no line endsecond\r\n");

    EXPECT_EQ(InOutMessage([&] { TextFileWriter w(dir.File("absent.txt"), TextFileWriter::Mode::Append); }),
              "File not found");
    EXPECT_EQ(InOutMessage([&] { TextFileWriter w(dir.File("none\\x.txt"), TextFileWriter::Mode::Create); }),
              "Invalid filename");
}

TEST(TextFileWriterTest, AppendInPlaceWritesOnlyAtCloseAfterTheLastByteAndKnowsTheWholeFile) {
    TempDir dir;
    const std::string path = dir.File("list.txt");
    const std::string old("no line end\x1A\0", 13);
    WriteBytes(path, old);
    // A second name of the same file sees the lines: they went into the file itself, not into a new one renamed
    // over it.
    const std::string otherName = dir.File("other name.txt");
    std::filesystem::create_hard_link(path, otherName);
    const std::string appended = old + "second\r\n\r\n";
    {
        TextFileWriter appender(path, TextFileWriter::Mode::AppendInPlace);
        appender.WriteLine("second");
        appender.WriteLine("");
        EXPECT_EQ(ReadBytes(path), old) << "nothing before Close";
        appender.Close();
        EXPECT_EQ(appender.ReplacedWith(), appended);
    }
    EXPECT_EQ(ReadBytes(path), appended);
    EXPECT_EQ(ReadBytes(otherName), appended);

    {
        TextFileWriter dropped(path, TextFileWriter::Mode::AppendInPlace);
        dropped.WriteLine("never written");
        EXPECT_THROW(dropped.WriteLine("\u4E2D"), Exception) << "a character Windows-1251 lacks";
    }
    EXPECT_EQ(ReadBytes(path), appended);

    EXPECT_EQ(InOutMessage([&] { TextFileWriter w(dir.File("absent.txt"), TextFileWriter::Mode::AppendInPlace); }),
              "File not found");
    EXPECT_EQ(InOutMessage([&] { TextFileWriter w(dir.File("none\\x.txt"), TextFileWriter::Mode::AppendInPlace); }),
              "Invalid filename");
}

// A full disk stops the append part-way; cutting the file back to its old size needs no room at all.
TEST(TextFileWriterTest, AppendInPlaceOnAFullDiskIsCutBackInPlace) {
    test::SmallFilesystem disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    const std::string path = disk.File("list.txt");
    WriteBytes(path, "old\r\n");
    disk.Fill();
    TextFileWriter appender(path, TextFileWriter::Mode::AppendInPlace);
    appender.WriteLine(std::string(100000, 'n'));
    EXPECT_EQ(InOutMessage([&] { appender.Close(); }), "I/O error 112");
    EXPECT_EQ(ReadBytes(path).substr(0, 5), "old\r\n");

    EXPECT_EQ(CutFileTo(path, 5), 0);
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(CutFileTo(path, 6), syserr::kInvalidParameter) << "never lengthened";
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(CutFileTo(disk.File("absent.txt"), 0), syserr::kFileNotFound);
}

TEST(TextFileWriterTest, NewFileKeepsTheCaseItWasGiven) {
    TempDir dir;
    std::filesystem::create_directory(dir.Path() / "Backup");
    TextFileWriter writer(dir.Text() + "\\backup\\Backup.Info", TextFileWriter::Mode::Create);
    writer.WriteLine("x");
    writer.Close();
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Backup" / "Backup.Info"));
}

TEST(TextFileWriterTest, ReplaceKeepsTheOldFileWholeWhenTheDiskIsFull) {
    test::SmallFilesystem disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    const std::string path = disk.File("options.ini");
    WriteBytes(path, "old\r\ncontent\r\n");
    disk.Fill();

    TextFileWriter writer(path, TextFileWriter::Mode::Replace);
    writer.WriteLine(std::string(100000, 'n'));
    EXPECT_EQ(InOutMessage([&] { writer.Close(); }), "I/O error 112");
    EXPECT_EQ(ReadBytes(path), "old\r\ncontent\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(disk.Text())) {
        EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << "temporary file left behind";
    }
}

TEST(TextFileWriterTest, CreateOnAFullDiskReportsTheSystemError) {
    test::SmallFilesystem disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    disk.Fill();
    EXPECT_EQ(InOutMessage([&] {
                  TextFileWriter writer(disk.File("x.txt"), TextFileWriter::Mode::Create);
                  writer.WriteLine(std::string(100000, 'n'));
                  writer.Close();
              }),
              "I/O error 112");
}

TEST(TextFileWriterTest, ReadOnlyFilesystemDeniesAccess) {
    test::SmallFilesystem disk(64 * 1024, /*readOnly=*/true);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    EXPECT_EQ(InOutMessage([&] { TextFileWriter w(disk.File("x.txt"), TextFileWriter::Mode::Create); }),
              "File access denied");
    TextFileWriter replacing(disk.File("x.txt"), TextFileWriter::Mode::Replace);
    replacing.WriteLine("x");
    EXPECT_EQ(InOutMessage([&] { replacing.Close(); }), "File access denied");
}

}  // namespace
}  // namespace morvex
