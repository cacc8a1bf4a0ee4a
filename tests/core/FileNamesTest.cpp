#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FileMask.h"
#include "platform/FileNameCase.h"

namespace morvex {
namespace {

TEST(FileNamesTest, CompareWithoutLetterCase) {
    EXPECT_TRUE(SameFileName("UNIT_HIGH.cas", "unit_high.CAS"));
    EXPECT_TRUE(SameFileName(std::string("Фракция_Ё"), std::string("фРАКЦИЯ_ё")));
    EXPECT_TRUE(SameFileName(std::string("ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"), std::string("ђѓљњќћџўјґєїіѕ")));
    EXPECT_FALSE(SameFileName("unit_high.cas", "unit_high.ca"));
    EXPECT_FALSE(SameFileName(std::string("е"), std::string("ё")));
    EXPECT_FALSE(SameFileName("a_", "a-"));
}

TEST(FileNamesTest, KnowLettersBeyondTheCodePage) {
    EXPECT_TRUE(SameFileNameUtf16(u"\u00C9t\u00E9.txt", u"\u00E9T\u00C9.TXT"));
    EXPECT_TRUE(SameFileNameUtf16(u"\u03A9\u03BC\u03AD\u03B3\u03B1", u"\u03C9\u039C\u0388\u0393\u0391"));
    EXPECT_TRUE(SameFileNameUtf16(u"\u0141\u00F3d\u017A", u"\u0142\u00D3D\u0179"));
    EXPECT_FALSE(SameFileNameUtf16(u"\u00E9", u"e"));
    EXPECT_FALSE(SameFileNameUtf16(u"\u00D7", u"\u00F7"));  // multiplication and division signs are no letters
    EXPECT_FALSE(SameFileNameUtf16(u"ab", u"abc"));
}

// Letters sort as their small letters do, so "_" comes before "a" and "A" alike; names that differ only in case
// keep the order of their bytes, and Cyrillic comes after Latin.
TEST(FileNamesTest, SortWithoutLetterCase) {
    std::vector<std::string> names = {"b.morvex", std::string("Ж.morvex"), "A.morvex", "_x.morvex",
                                      "a.morvex", std::string("ё.morvex"), "B.morvex", "a.morvex.bak"};
    std::sort(names.begin(), names.end(), FileNameLess);
    const std::vector<std::string> expected = {"_x.morvex",
                                               "A.morvex",
                                               "a.morvex",
                                               "a.morvex.bak",
                                               "B.morvex",
                                               "b.morvex",
                                               std::string("Ж.morvex"),
                                               std::string("ё.morvex")};
    EXPECT_EQ(names, expected);
}

TEST(FileNamesTest, MasksTakeStarAndQuestionMarkWithoutRegardToCase) {
    const struct {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"unit.morvex", "*.morvex", true},
        {"UNIT.MORVEX", "*.morvex", true},
        {".morvex", "*.morvex", true},
        {"unit.morvexx", "*.morvex", false},
        {"unit.morve", "*.morvex", false},
        {"a.morvex.morvex", "*.morvex", true},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"abc", "a*c", true},
        {"abcbd", "a*b?", true},
        {"", "*", true},
        {"x", "", false},
        {"\xDE\xED\xE8\xF2", "\xFE\xED\xE8\xF2", true},  // Cyrillic letters in either case
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesFileMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

}  // namespace
}  // namespace morvex
