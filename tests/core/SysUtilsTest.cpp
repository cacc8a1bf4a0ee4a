#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/SysUtils.h"

namespace morvex {
namespace {

TEST(StrToIntTest, AcceptsEveryForm) {
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"0", 0},
        {"2", 2},
        {" 2", 2},
        {"  -17", -17},
        {"+5", 5},
        {"$A", 10},
        {"xff", 255},
        {"X10", 16},
        {"0x1f", 31},
        {"0XFF", 255},
        {"-$10", -16},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", 2147483647},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToIntTest, RejectsEverythingElseWithTheText) {
    for (const std::string text : {"", " ", "2 ", "\t2", "abc", "1a", "+", "-", "$", "0x", "2147483648", "-2147483649",
                                   "$80000000", "99999999999999999999", "1.5", "--1"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(TextRulesTest, TrimLowerCasePosAndIntToStr) {
    EXPECT_EQ(Trim(std::string("\x01 \t a b \r\n\x20", 11)), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(LowerCase("AbC_\xC0\xDF"), "abc_\xC0\xDF");
    EXPECT_EQ(Pos("b", "abcb"), 2u);
    EXPECT_EQ(Pos("B", "abc"), 0u);
    EXPECT_EQ(Pos("", "abc"), 0u);
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_FALSE(DateToStr().empty());
}

}  // namespace
}  // namespace morvex
