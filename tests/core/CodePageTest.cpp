#include <gtest/gtest.h>

#include "platform/CodePage.h"

namespace morvex {
namespace {

TEST(CodePageTest, EveryWindows1251ByteRoundTripsThroughUtf8) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToWindows1251(Windows1251ToUtf8(all)), all);
    EXPECT_EQ(FirstCharacterOutsideWindows1251(Windows1251ToUtf8(all)), std::nullopt);
}

TEST(CodePageTest, MapsCyrillicToWindows1251) {
    EXPECT_EQ(Utf8ToWindows1251("Привет, Ёж №1"),
              "\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xE6 \xB9"
              "1");
    EXPECT_EQ(Windows1251ToUtf8("\xE0\xFF\xC0\xDF"), "аяАЯ");
    EXPECT_EQ(Windows1251ToUtf8("\x88"), "\u20AC");
}

TEST(CodePageTest, FindsTheFirstCharacterWindows1251Lacks) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> lacking;
    };
    const std::vector<Case> cases = {
        {"Cyrillic and ASCII", "Гастаты hastati", std::nullopt},
        {"macron", "Aichmētai", "ē"},
        {"Greek", "Ἀσπιδ", "Ἀ"},
        {"CJK after Cyrillic", "Юнит 步兵", "步"},
        {"beyond 16 bits", "a\U0001F600", "\U0001F600"},
        {"ill-formed byte", "ab\xFF", "\xFF"},
        {"Latin-1 letter 1251 lacks", "Jürgen", "ü"},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstCharacterOutsideWindows1251(c.text), c.lacking) << c.name;
    EXPECT_EQ(Utf8ToWindows1251("a\u4E2Db\xD0"), "a?b?");
}

TEST(CodePageTest, Utf16RoundTripKeepsEveryCodeUnitOfWellFormedText) {
    const std::u16string text = u"Aichmētai Ἀσπιδ 步兵 \U0001F600 Гастаты";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\uFFFDx");
    EXPECT_EQ(Utf8ToUtf16("a\xC0\xAF"), u"a\uFFFD\uFFFD");
}

TEST(CodePageTest, OwnFilesAreUtf8AfterTheirMarkAndOlderOnesWindows1251) {
    EXPECT_EQ(OwnFileBytes("mod-folder C:\\Jürgen"), "\xEF\xBB\xBFmod-folder C:\\Jürgen");
    EXPECT_EQ(OwnFileText(OwnFileBytes("mod-folder C:\\Jürgen")), "mod-folder C:\\Jürgen");
    EXPECT_EQ(OwnFileText("title \xC3\xE0\xF1\xF2\xE0\xF2\xFB"), "title Гастаты");
}

TEST(CodePageTest, DecodesPackageUtf8ByItsOwnRule) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string text;
    };
    const std::vector<Case> cases = {
        {"ascii", "abc", u"abc"},
        {"two-byte Cyrillic", "\xD0\x9F\xD1\x80", u"Пр"},
        {"three-byte", "\xE2\x82\xAC", u"\u20AC"},
        {"lead byte 0x80 starts a pair", "\x80\x81", u"\x0001"},
        {"lead byte 0xF0 is a triple", "\xF0\x90\x80", u"\u0400"},
        {"cut pair", "ab\xD0", u""},
        {"cut triple", "\xE2\x82", u""},
        {"wrong following byte", "\xD0\x41", u""},
        {"empty", "", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodePackageUtf8(c.bytes), c.text) << c.name;
}

}  // namespace
}  // namespace morvex
