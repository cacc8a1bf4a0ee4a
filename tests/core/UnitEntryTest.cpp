#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mod/UnitEntry.h"

namespace morvex {
namespace {

// A plain prefix test: no word boundary is needed, so typeface begins with type, and leading
// blanks are not skipped, so an indented line does not match.
TEST(UnitEntryTest, KeywordTestLowerCasesOnlyAsciiLetters) {
    const struct {
        const char* line;
        const char* keyword;
        bool begins;
    } cases[] = {
        {"type x", "type", true},
        {"Type x", "type", true},
        {"TYPE", "type", true},
        {"typeface", "type", true},
        {"typ", "type", false},
        {"", "type", false},
        {" type x", "type", false},
        {"\ttype x", "type", false},
        {"soldier    m, 1", "soldier", true},
        {"SOLDIER", "soldier", true},
        {"model_sprite a", "model_sprite", true},
        {"MODEL_TRI a", "model_tri", true},
        {"model_tr", "model_tri", false},
        {"model-tri", "model_tri", false},
        // Only A..Z change: Cyrillic capitals stay as they are.
        {"\xD2YPE", "type", false},
        {"\xF2ype", "\xF2ype", true},
        {"\xD2ype", "\xF2ype", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BeginsWithKeyword(c.line, c.keyword), c.begins) << '"' << c.line << "\" / " << c.keyword;
    }
}

TEST(UnitEntryTest, ExtractDictNameTakesTheTextUpToTheComment) {
    const struct {
        std::string text;
        // Counted from 1, so 5 is the first character after type: in "abc" position 3 gives c and
        // 4 gives nothing. A semicolon before the position is ignored.
        std::size_t position;
        std::string name;
    } cases[] = {
        {"type             roman hastati", 5, "roman hastati"},
        {"type   name   ; a comment", 5, "name"},
        {"type\tname\t;x;y", 5, "name"},
        {"type   ; only a comment", 5, ""},
        {"type", 5, ""},
        {"type ", 5, ""},
        {"typ", 5, ""},
        {"typeface", 5, "face"},
        {"dictionary       roman_velites      ; \xC2\xE5\xEB\xE8\xF2\xFB", 11, "roman_velites"},
        {"dictionary", 11, ""},
        {"dictionary;x", 11, ""},
        {"dictionary name;", 11, "name"},
        {"x;y z", 3, "y z"},
        // Every byte up to 32 is trimmed, control bytes too; bytes above stay.
        {std::string("type \x01\x1F name \x0B\x00 ", 16), 5, "name"},
        {"type \xA0name\xA0", 5, "\xA0name\xA0"},
        {"abc", 4, ""},
        {"abc", 3, "c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractDictName(c.text, c.position), c.name) << '"' << c.text << "\" at " << c.position;
    }
}

// A later line wins even when it is empty, so a bare type after "type a" gives an empty name.
// Indented lines do not count, and an entry with no such line gives an empty name too.
TEST(UnitEntryTest, TheLastTypeAndDictionaryLinesDecide) {
    EXPECT_EQ(UnitTypeOf({"type a", "category x", "TYPE  b ; c"}), "b");
    EXPECT_EQ(UnitTypeOf({"type a", "type"}), "");
    EXPECT_EQ(UnitTypeOf({"  type a", "category x"}), "");
    EXPECT_EQ(DictNameOf({"dictionary d1", "dictionary   d2   ; x"}), "d2");
    EXPECT_EQ(DictNameOf({"type a"}), "");
}

// The keyword is written in lower case with four spaces after it, and the text from the first
// comma on is kept unchanged. Without a comma the line ends after the model, and a line already in
// this form stays the same.
TEST(UnitEntryTest, SoldierLineNamesTheModelAndKeepsItsFieldsFromTheFirstComma) {
    const struct {
        const char* line;
        const char* rewritten;
    } cases[] = {
        {"soldier          roman_hastati, 40, 0, 1", "soldier    model, 40, 0, 1"},
        {"Soldier x,y", "soldier    model,y"},
        {"soldier    model, 40, 0, 1", "soldier    model, 40, 0, 1"},
        {"soldier          old_model", "soldier    model"},
        {"soldier", "soldier    model"},
        {"soldier ,", "soldier    model,"},
    };
    for (const auto& c : cases) EXPECT_EQ(RewrittenSoldierLine(c.line, "model"), c.rewritten) << c.line;
}

}  // namespace
}  // namespace morvex
