// File names compare as the file system compares them: code unit by code unit after the system's own upper-casing,
// which knows every letter, not only those of the program's code page.

#include <windows.h>

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace morvex {

bool SameFileNameUtf16(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    // An ordinal comparison goes unit by unit, so cutting both texts at the same place changes nothing.
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    for (std::size_t start = 0; start < a.size(); start += kPiece) {
        const int length = static_cast<int>(std::min(kPiece, a.size() - start));
        const auto* left = reinterpret_cast<const wchar_t*>(a.data() + start);
        const auto* right = reinterpret_cast<const wchar_t*>(b.data() + start);
        if (CompareStringOrdinal(left, length, right, length, TRUE) != CSTR_EQUAL) return false;
    }
    return true;
}

bool SameFileName(const std::string& a, const std::string& b) {
    return SameFileNameUtf16(AnsiToUtf16(a), AnsiToUtf16(b));
}

}  // namespace morvex
