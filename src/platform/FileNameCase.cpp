#include "platform/FileNameCase.h"

#include <algorithm>

#include "platform/CodePage.h"

namespace morvex {

namespace {

// In Latin Extended-A a capital and its small letter are neighbours; the capital is even or odd by block.
bool IsCapitalInLatinExtendedA(char16_t c) {
    if (c >= 0x0100 && c <= 0x0137) return c % 2 == 0;
    if (c >= 0x0139 && c <= 0x0148) return c % 2 == 1;
    if (c >= 0x014A && c <= 0x0177) return c % 2 == 0;
    if (c >= 0x0179 && c <= 0x017E) return c % 2 == 1;
    return false;
}

// The first unit that differs after folding decides; when one name is the beginning of the other,
// the shorter comes first.
int CompareFolded(std::u16string_view a, std::u16string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t left = FoldFileNameCase(a[i]);
        const char16_t right = FoldFileNameCase(b[i]);
        if (left != right) return left < right ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

char16_t FoldFileNameCase(char16_t c) {
    if (c < 0x80) return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
    // 0x00D7 is the multiplication sign, which sits among the capitals but has no small form.
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return static_cast<char16_t>(c + 0x20);
    if (IsCapitalInLatinExtendedA(c)) return static_cast<char16_t>(c + 1);
    // This capital's small letter lies back in Latin-1, so the neighbour rule above cannot reach
    // it.
    if (c == 0x0178) return 0x00FF;
    if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return static_cast<char16_t>(c + 0x20);
    if (c == 0x0386) return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A) return static_cast<char16_t>(c + 0x25);
    if (c == 0x038C) return 0x03CC;
    if (c == 0x038E || c == 0x038F) return static_cast<char16_t>(c + 0x3F);
    if (c >= 0x0400 && c <= 0x040F) return static_cast<char16_t>(c + 0x50);
    if (c >= 0x0410 && c <= 0x042F) return static_cast<char16_t>(c + 0x20);
    if (c == 0x0490) return 0x0491;
    return c;
}

bool SameFileNameUtf16(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && CompareFolded(a, b) == 0;
}

std::u16string FileNameKey(const std::string& name) {
    std::u16string key = Utf8ToUtf16(name);
    for (char16_t& c : key) c = FoldFileNameCase(c);
    return key;
}

bool SameFileName(const std::string& a, const std::string& b) {
    return SameFileNameUtf16(Utf8ToUtf16(a), Utf8ToUtf16(b));
}

bool FileNameLess(const std::string& a, const std::string& b) {
    const int order = CompareFolded(Utf8ToUtf16(a), Utf8ToUtf16(b));
    return order != 0 ? order < 0 : a < b;
}

}  // namespace morvex
