#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextBlock.h"

namespace morvex {
namespace {

using Lines = std::vector<std::string>;

struct BlockCase {
    const char* name;
    std::string set;  // given to SetText first
    Lines added;      // then given to Add in turn
    std::string text;
    Lines lines;
};

// Reads the same lines in three ways: from the block, by splitting its text again with
// TextBlockLines, and one index at a time.
void ExpectBlock(const BlockCase& c) {
    SCOPED_TRACE(c.name);
    TextBlock block;
    block.SetText(c.set);
    for (const std::string& line : c.added) block.Add(line);
    EXPECT_EQ(block.Text(), c.text);
    EXPECT_EQ(block.Lines(), c.lines);
    EXPECT_EQ(TextBlockLines(block.Text()), c.lines);
    ASSERT_EQ(block.Count(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(block.Line(i), c.lines[i]) << "line " << i;
    // An index just past the last line gives an empty string and no error.
    EXPECT_EQ(block.Line(c.lines.size()), "");
}

// Add keeps the ending it finds. With "a" and no final break, adding "b" puts the break in front
// and gives "a\r\nb"; an empty text or one ending in CR LF gets the break after the new line.
TEST(TextBlockTest, AddAppendsANewLastLine) {
    const BlockCase cases[] = {
        {"empty", "", {}, "", {}},
        {"first line of an empty text", "", {"a"}, "a\r\n", {"a"}},
        {"after a text ending in CR LF", "a\r\n", {"b"}, "a\r\nb\r\n", {"a", "b"}},
        {"after a text without a line break at its end", "a", {"b"}, "a\r\nb", {"a", "b"}},
        {"and the next one after that", "a", {"b", "c"}, "a\r\nb\r\nc", {"a", "b", "c"}},
        {"an empty line alone", "", {""}, "\r\n", {""}},
        {"empty lines count unless last", "", {"", "x", ""}, "\r\nx\r\n\r\n", {"", "x", ""}},
        {"a line holding CR LF adds two", "", {"a\r\nb"}, "a\r\nb\r\n", {"a", "b"}},
        {"lone CR and LF stay inside their line", "", {"a\rb", "c\nd"}, "a\rb\r\nc\nd\r\n", {"a\rb", "c\nd"}},
        {"a line ending in CR keeps it", "", {"a\r"}, "a\r\r\n", {"a\r"}},
        {"a lone LF at the end is no line break", "a", {"x\n", "b"}, "a\r\nx\n\r\nb", {"a", "x\n", "b"}},
        {"8-bit bytes pass unchanged",
         "",
         {"\xCD\xE5\xF2 \xE4\xE0\xED\xED\xFB\xF5", std::string("z\0z", 3)},
         std::string("\xCD\xE5\xF2 \xE4\xE0\xED\xED\xFB\xF5\r\nz\0z\r\n", 17),
         {"\xCD\xE5\xF2 \xE4\xE0\xED\xED\xFB\xF5", std::string("z\0z", 3)}},
    };
    for (const BlockCase& c : cases) ExpectBlock(c);
}

// Unlike Add, SetText treats a lone CR or a lone LF as a break too. "a\r\r\nb" is therefore a CR
// followed by a CR LF pair, with an empty line between them.
TEST(TextBlockTest, SetTextTurnsEveryLineBreakIntoCrLf) {
    const BlockCase cases[] = {
        {"LF only", "a\nb\n", {}, "a\r\nb\r\n", {"a", "b"}},
        {"lone CR", "a\rb", {}, "a\r\nb", {"a", "b"}},
        {"CR CR LF is two breaks", "a\r\r\nb", {}, "a\r\n\r\nb", {"a", "", "b"}},
        {"LF CR is two breaks", "a\n\rb", {}, "a\r\n\r\nb", {"a", "", "b"}},
        {"only a break", "\n", {}, "\r\n", {""}},
        {"an empty last line is not counted, one before it is", "a\r\n\r\n", {}, "a\r\n\r\n", {"a", ""}},
        {"then Add follows the last break", "a\n", {"b"}, "a\r\nb\r\n", {"a", "b"}},
    };
    for (const BlockCase& c : cases) ExpectBlock(c);
}

// The look that lets a text already in CR LF pass without being rebuilt, in both widths: every CR followed by an LF,
// every LF after a CR, the first and the last character included.
TEST(TextBlockTest, OnlyCrLfLineBreaksAreToldApartFromAnyOther) {
    const struct {
        const char* text;
        bool onlyCrLf;
    } cases[] = {
        {"", true},          {"a", true},      {"\r\n", true},         {"a\r\nb\r\n", true},  {"\r\n\r\n", true},
        {"\r", false},       {"\n", false},    {"a\r", false},          {"\na", false},         {"a\rb\r\n", false},
        {"a\r\r\nb", false}, {"a\r\n\nb", false}, {"a\n\rb", false}, {"\r\na\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        const std::string narrow = c.text;
        EXPECT_EQ(HasOnlyCrLfLineBreaks(std::u16string(narrow.begin(), narrow.end())), c.onlyCrLf);
        EXPECT_EQ(NormalizeLineBreaks(narrow) == narrow, c.onlyCrLf);
    }
}

TEST(TextBlockTest, ClearEmptiesAndSetLineKeepsTheBreaks) {
    TextBlock block;
    block.SetText("soldier a, 1\r\ntype x\r\nsoldier b, 2");
    block.SetLine(0, "soldier    m, 1");
    block.SetLine(2, "soldier    m, 2");
    block.SetLine(3, "past the end");
    EXPECT_EQ(block.Text(), "soldier    m, 1\r\ntype x\r\nsoldier    m, 2");
    block.Clear();
    EXPECT_EQ(block.Text(), "");
    EXPECT_EQ(block.Count(), 0u);
    block.Add("x");
    EXPECT_EQ(block.Text(), "x\r\n");
}

}  // namespace
}  // namespace morvex
