#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/KeyValueLines.h"

namespace morvex {
namespace {

using Fault = KeyValueLineReader::Fault;

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;  // read in turn before the end or the fault
    Fault fault;                     // what stops the reading; None for a text read to its end
};

TEST(KeyValueLinesTest, ReaderCutsWholeLinesAndStopsAtDamage) {
    const LinesCase cases[] = {
        {"empty text", "", {}, Fault::None},
        {"CR LF ends a line", "a b\r\nc\r\n", {"a b", "c"}, Fault::None},
        {"LF alone ends a line", "a\nb\n", {"a", "b"}, Fault::None},
        {"an empty line", "\r\n", {""}, Fault::None},
        {"a last line without its end was cut", "a\r\nb", {"a"}, Fault::Cut},
        {"a lone CR at the end was cut", "a\r", {}, Fault::Cut},
        {"a CR inside a line", "a\rb\r\n", {}, Fault::NotALine},
        {"a doubled CR", "a\r\r\n", {}, Fault::NotALine},
        {"a NUL inside a line", std::string("a\0b\r\n", 5), {}, Fault::NotALine},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        KeyValueLineReader reader(c.text);
        std::vector<std::string> read;
        while (!reader.AtEnd()) {
            const std::optional<std::string_view> line = reader.Next();
            if (!line) break;
            read.emplace_back(*line);
        }
        EXPECT_EQ(read, c.lines);
        EXPECT_EQ(reader.LastFault(), c.fault);
        // The number of the line that failed, or of the last one read.
        EXPECT_EQ(reader.LineNumber(), static_cast<int>(c.lines.size()) + (c.fault == Fault::None ? 0 : 1));
    }
}

TEST(KeyValueLinesTest, ValueOfKeyTakesOnlyTheWholeKey) {
    struct Case {
        const char* line;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"state complete", "state", "complete"},
        {"title", "title", ""},
        {"title ", "title", ""},
        {"path a b c", "path", "a b c"},
        {"titled x", "title", std::nullopt},
        {"tit", "title", std::nullopt},
        {"", "title", std::nullopt},
        {"date x", "title", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<std::string_view> value = ValueOfKey(c.line, c.key);
        EXPECT_EQ(value ? std::optional<std::string>(std::string(*value)) : std::nullopt, c.value);
    }
}

TEST(KeyValueLinesTest, WrittenLinesReadBack) {
    EXPECT_EQ(KeyValueLine("end", ""), "end\r\n");
    EXPECT_EQ(KeyValueLine("mod-name", "Мой мод"), "mod-name Мой мод\r\n");
    const std::string text = KeyValueLine("unit", "roman hastati") + KeyValueLine("title", "");
    KeyValueLineReader reader(text);
    EXPECT_EQ(ValueOfKey(*reader.Next(), "unit"), "roman hastati");
    EXPECT_EQ(ValueOfKey(*reader.Next(), "title"), "");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(FitsOnALine("a b"));
    EXPECT_FALSE(FitsOnALine("a\nb"));
    EXPECT_FALSE(FitsOnALine("a\rb"));
    EXPECT_FALSE(FitsOnALine(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace morvex
