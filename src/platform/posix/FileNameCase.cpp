// Off Windows nobody compares file names for the program, so it folds the letter case of the names its code page
// can hold itself, the way the Windows file system would.

#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace morvex {

namespace {

// Letter case as the file system ignores it: ASCII and Cyrillic (including Ё and the letters of the other
// Cyrillic alphabets that the code page holds).
char16_t FoldCase(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0410 && c <= 0x042F) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0400 && c <= 0x040F) return static_cast<char16_t>(c + 0x50);
    if (c == 0x0490) return 0x0491;
    return c;
}

}  // namespace

bool SameFileNameUtf16(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    }
    return true;
}

bool SameFileName(const std::string& a, const std::string& b) {
    return SameFileNameUtf16(AnsiToUtf16(a), AnsiToUtf16(b));
}

}  // namespace morvex
