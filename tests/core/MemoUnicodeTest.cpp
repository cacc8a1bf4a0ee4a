#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "mod/MemoUnicode.h"
#include "platform/Errors.h"
#include "platform/FaultInjection.h"
#include "platform/SystemError.h"
#include "support/FileBytes.h"
#include "support/ModFolder.h"
#include "support/SmallFilesystem.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::Utf16File;
using test::WriteBytes;

// The loaded text leaves out the mark and the saved bytes include it, so a row shows both what the
// load strips and what the save puts back.
struct LoadAddSaveCase {
    const char* name;
    std::string file;                // the file's bytes before
    std::vector<std::string> added;  // 8-bit lines added after the load
    std::u16string loaded;           // the document's text after the load
    std::string saved;               // the file's bytes after the save
};

TEST(MemoUnicodeTest, LoadAddSave) {
    const LoadAddSaveCase cases[] = {
        {"an empty file", "", {"a", "b"}, u"", Utf16File(u"\uFEFFa\r\nb\r\n")},
        {"the mark alone", "\xFF\xFE", {"a"}, u"", Utf16File(u"\uFEFFa\r\n")},
        {"a text that ends with CR LF",
         Utf16File(u"\uFEFFx\r\n"),
         {"a", "b"},
         u"x\r\n",
         Utf16File(u"\uFEFFx\r\na\r\nb\r\n")},
        {"a last line without a line end",
         Utf16File(u"\uFEFFx\r\ny"),
         {"a", "b"},
         u"x\r\ny",
         Utf16File(u"\uFEFFx\r\ny\r\na\r\nb")},
        {"LF and lone CR line ends",
         Utf16File(u"\uFEFFx\ny\rz\r\n"),
         {},
         u"x\r\ny\r\nz\r\n",
         Utf16File(u"\uFEFFx\r\ny\r\nz\r\n")},
        {"CR CR LF is two line breaks",
         Utf16File(u"\uFEFFx\r\r\ny"),
         {},
         u"x\r\n\r\ny",
         Utf16File(u"\uFEFFx\r\n\r\ny")},
        {"no lines added: the text as it was",
         Utf16File(u"\uFEFF{a}A\r\n{b}B"),
         {},
         u"{a}A\r\n{b}B",
         Utf16File(u"\uFEFF{a}A\r\n{b}B")},
        {"characters the code page lacks are kept",
         Utf16File(u"\uFEFF{c}\u4E2D\u6587 \u00E9\u20AC \xD83D\xDE00\r\n"),
         {"{d}Велиты"},
         u"{c}\u4E2D\u6587 \u00E9\u20AC \xD83D\xDE00\r\n",
         Utf16File(u"\uFEFF{c}\u4E2D\u6587 \u00E9\u20AC \xD83D\xDE00\r\n{d}\u0412\u0435\u043B\u0438\u0442\u044B\r\n")},
        {"an odd last byte is a code unit of its own",
         std::string("\xFF\xFE"
                     "A\0B",
                     5),
         {},
         u"AB",
         Utf16File(u"\uFEFFAB")},
        {"an odd CR byte is a line break",
         std::string("\xFF\xFE"
                     "A\0\r",
                     5),
         {"b"},
         u"A\r\n",
         Utf16File(u"\uFEFFA\r\nb\r\n")},
        {"a second mark is text", Utf16File(u"\uFEFF\uFEFFx"), {}, u"\uFEFFx", Utf16File(u"\uFEFF\uFEFFx")},
        {"zero code units are text",
         Utf16File(std::u16string(u"\uFEFFa\0b", 4)),
         {},
         std::u16string(u"a\0b", 3),
         Utf16File(std::u16string(u"\uFEFFa\0b", 4))},
    };
    TempDir dir;
    for (const LoadAddSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File("export_units.txt");
        WriteBytes(path, c.file);
        TMemoWithUnicod names;
        names.LoadUnicodeFile(path);
        EXPECT_EQ(names.Text(), c.loaded);
        for (const std::string& line : c.added) names.Add(line);
        names.SaveUnicodeFile(path);
        EXPECT_EQ(ReadBytes(path), c.saved);

        // A save over the bytes the load gave leaves the same bytes; it renames nothing when it only adds to them.
        WriteBytes(path, c.file);
        TMemoWithUnicod again;
        const std::string held = again.LoadUnicodeFile(path);
        EXPECT_EQ(held, c.file);
        for (const std::string& line : c.added) again.Add(line);
        ScopedFault counter;
        EXPECT_EQ(again.SaveUnicodeFileOver(path, held), c.saved);
        EXPECT_EQ(ReadBytes(path), c.saved);
        EXPECT_EQ(counter.Count(FileOperation::Replace), c.saved.starts_with(c.file) ? 0 : 1);
    }
}

// The load neither throws nor clears the document. The inputs are half a mark, the big-endian
// mark, plain 8-bit text and the UTF-8 mark; none of them begins with FF FE.
TEST(MemoUnicodeTest, AFileWithoutTheMarkLeavesTheDocumentAsItWas) {
    TempDir dir;
    const std::string path = dir.File("names.txt");
    for (const std::string& file : {std::string("\xFF"), std::string("\xFE\xFF\0x", 4), std::string("plain 8-bit\r\n"),
                                    std::string("\xEF\xBB\xBFutf-8")}) {
        WriteBytes(path, file);
        TMemoWithUnicod names;
        // The document needs text of its own, as an empty one would look the same whether the load
        // cleared it or left it alone.
        names.Add(u"kept");
        names.LoadUnicodeFile(path);
        EXPECT_EQ(names.Text(), u"kept\r\n") << file;
    }
}

// Every code unit but the line breaks' goes through a load and a save unchanged, unpaired surrogates included.
TEST(MemoUnicodeTest, LoadAndSaveKeepEveryCodeUnit) {
    std::u16string text = u"\uFEFF";
    // The counter is wider than a code unit: a char16_t would wrap from 0xFFFF to 0 and the loop
    // would never end.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        if (unit != u'\r' && unit != u'\n') text.push_back(static_cast<char16_t>(unit));
        // A break after every 256 units gives 65536 / 256 = 256 lines. The last falls after
        // 0xFFFF, so the text ends with a break and the save has nothing to add or drop.
        if (unit % 256 == 255) text += u"\r\n";
    }
    TempDir dir;
    const std::string path = dir.File("all.txt");
    WriteBytes(path, Utf16File(text));
    TMemoWithUnicod names;
    names.LoadUnicodeFile(path);
    // More than 256 lines would mean that some other unit, such as U+0085 or U+2028, was taken for
    // a line break.
    ASSERT_EQ(names.Lines().size(), 256u);
    names.SaveUnicodeFile(path);
    EXPECT_EQ(ReadBytes(path), Utf16File(text));
}

// Returns the message of an Exception, or a fixed text when the action succeeds, so that one
// comparison covers both. Exceptions of other types pass through and fail the test.
template <typename Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return "no failure";
}

TEST(MemoUnicodeTest, FailuresNameTheFileAsPassed) {
    TempDir dir;
    const std::string missing = dir.File("missing.txt");
    const std::string noFolder = dir.File("no-folder") + "\\export_units.txt";
    TMemoWithUnicod names;
    names.Add("x");
    EXPECT_EQ(FailureOf([&] { names.LoadUnicodeFile(missing); }), "Cannot open file " + missing);
    // A failed load keeps the lines the document had.
    EXPECT_EQ(names.Text(), u"x\r\n");
    EXPECT_EQ(FailureOf([&] { names.SaveUnicodeFile(noFolder); }), "Cannot create file " + noFolder);
}

// An append in place that cannot open the file, or whose write fails part-way, says what a whole save says there and
// leaves the file as it was: the half a failing write put down is cut off at once.
TEST(MemoUnicodeTest, AnAppendThatFailsLeavesTheFileAsItWas) {
    TempDir dir;
    const std::string path = dir.File("export_units.txt");
    const std::string old = Utf16File(u"\uFEFF{a}A\r\n");
    const struct {
        FileOperation kind;
        std::string message;
    } cases[] = {{FileOperation::OpenForWriting, "Cannot create file " + path},
                 {FileOperation::Write, "Stream write error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(FileOperationName(c.kind)));
        WriteBytes(path, old);
        TMemoWithUnicod names;
        const std::string held = names.LoadUnicodeFile(path);
        names.Add("{b}B");
        ScopedFault fault(c.kind, 1, syserr::kDiskFull);
        EXPECT_EQ(FailureOf([&] { names.SaveUnicodeFileOver(path, held); }), c.message);
        EXPECT_TRUE(fault.Fired());
        EXPECT_EQ(ReadBytes(path), old);
    }
}

TEST(MemoUnicodeTest, SaveOnAFullDiskLeavesTheOldFileWhole) {
    test::SmallFilesystem disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
    const std::string path = disk.File("export_units.txt");
    const std::string old = Utf16File(u"\uFEFF{a}A\r\n");
    WriteBytes(path, old);
    disk.Fill();
    TMemoWithUnicod names;
    const std::string held = names.LoadUnicodeFile(path);
    for (int i = 0; i < 2000; ++i) names.Add("{name}a line long enough to need more than the disk has left");
    EXPECT_EQ(FailureOf([&] { names.SaveUnicodeFile(path); }), "Stream write error");
    EXPECT_EQ(ReadBytes(path), old);
    // Appended in place, the lines meet the full disk too, and what they took goes again at once.
    EXPECT_EQ(FailureOf([&] { names.SaveUnicodeFileOver(path, held); }), "Stream write error");
    EXPECT_EQ(ReadBytes(path), old);
}

// Only bytes a save gives back unchanged, every line ended by CR LF, count their lines; anything else is read whole.
TEST(MemoUnicodeTest, OnlySavedNameFilesCountTheirLinesFromTheBytes) {
    // Zero and no value differ here: the mark alone is a valid file with no lines, while nullopt
    // sends the caller to a full read. In the last row U+010D and U+010A have the low bytes 0D and
    // 0A, so a search that ignored the high bytes would find a break too many.
    const struct {
        const char* name;
        std::string bytes;
        std::optional<std::size_t> lines;
    } cases[] = {
        {"the mark alone", "\xFF\xFE", 0},
        {"two lines", Utf16File(u"\uFEFFa\r\n\u0416\r\n"), 2},
        {"an empty line", Utf16File(u"\uFEFF\r\n"), 1},
        {"no mark", Utf16File(u"a\r\n"), std::nullopt},
        {"no line break after the last line", Utf16File(u"\uFEFFa\r\nb"), std::nullopt},
        {"an LF alone", Utf16File(u"\uFEFFa\nb\r\n"), std::nullopt},
        {"a CR alone", Utf16File(u"\uFEFFa\rb\r\n"), std::nullopt},
        {"a CR at the end", Utf16File(u"\uFEFFa\r\n\r"), std::nullopt},
        {"an odd last byte", Utf16File(u"\uFEFFa\r\n") + "x", std::nullopt},
        {"a CR's low byte in another code unit", Utf16File(u"\uFEFF\u010D\u010A\r\n"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinesOfSavedNameFile(c.bytes), c.lines);
        if (c.lines) {
            // A count is right only if loading and saving would not alter the file, so each
            // counted row is also taken through text and back to bytes.
            EXPECT_EQ(UnicodeFileBytes(*UnicodeFileText(c.bytes)), c.bytes);
        }
    }
}

}  // namespace
}  // namespace morvex
