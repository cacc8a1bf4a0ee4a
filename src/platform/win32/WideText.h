#pragma once
// The system's wide functions take UTF-16; the program's paths and texts are UTF-8.

#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace morvex {

inline std::wstring Wide(std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    return std::wstring(units.begin(), units.end());
}

inline std::string FromWide(std::wstring_view text) {
    return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

}  // namespace morvex
