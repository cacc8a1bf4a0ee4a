/*
 * Checks the conversions between the ANSI code page, taken to be Windows-1251, and UTF-16 or
 * UTF-8, where a character that does not fit becomes a question mark. The decoder for package text
 * is checked apart, as it gives up the whole text on bad input.
 */
#include <gtest/gtest.h>

#include "platform/CodePage.h"

namespace morvex {
namespace {

TEST(CodePage, EveryByteRoundTripsThroughUtf16AndUtf8) {
    std::string all;
    // Zero is left out; 0x98, which Windows-1251 leaves unassigned, must survive too.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(all)), all);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(CodePage, MapsCyrillicToWindows1251) {
    EXPECT_EQ(Utf8ToAnsi("Привет, Ёж №1"),
              "\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xE6 \xB9"
              "1");
    EXPECT_EQ(AnsiToUtf8("\xE0\xFF\xC0\xDF"), "аяАЯ");
    EXPECT_EQ(AnsiToUtf16("\x88"), u"\u20AC");
}

TEST(CodePage, CharactersTheCodePageLacksBecomeQuestionMarks) {
    EXPECT_EQ(Utf16ToAnsi(u"a\u4E2Db"), "a?b");
    // A surrogate pair is one character, so it gives one mark, not two.
    EXPECT_EQ(Utf16ToAnsi(u"\U0001F600"), "?");
    // The literal is split because "b" would otherwise be read as a further digit of the hex
    // escape.
    EXPECT_EQ(Utf8ToAnsi("a\xFF"
                         "b\xD0"),
              "a?b?");
}

TEST(CodePage, DecodesPackageUtf8ByItsOwnRule) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string text;
    };
    // The lead byte alone picks the length, even where standard UTF-8 forbids it: 80 81 gives (0
    // << 6) | 1 = U+0001, and F0 90 80 gives (0 << 12) | (0x10 << 6) | 0 = U+0400. A cut or wrong
    // sequence also drops the good characters before it, as "ab" shows.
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
