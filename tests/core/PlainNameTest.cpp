/*
 * Checks that IsPlainName refuses a name that holds a slash, a backslash or a colon, or that is
 * exactly one or two dots, while an empty name, three dots, a leading dot and bytes above 0x7F
 * pass.
 */
#include <gtest/gtest.h>

#include "package/PlainName.h"

namespace morvex {
namespace {

TEST(PlainNameTest, AcceptsOnlyNamesThatStayInTheirFolder) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"romans_julii", true}, {"", true},    {"...", true},     {".hidden", true},    {"a.b", true},
        {"\xF0\xE8\xEC", true},  // Cyrillic in the program's code page
        {".", false},           {"..", false}, {"a\\b", false},   {"\\", false},        {"a/b", false},
        {"/", false},           {"c:", false}, {"C:evil", false}, {"..\\..\\x", false}, {"../x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainName(c.name), c.plain) << '"' << c.name << '"';
    }
}

}  // namespace
}  // namespace morvex
