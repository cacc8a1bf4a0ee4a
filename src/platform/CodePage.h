#pragma once
// The ANSI code page of the program's texts (Windows-1251 off Windows) and its conversions.

#include <string>
#include <string_view>

namespace morvex {

std::u16string AnsiToUtf16(std::string_view text);
// A character the code page lacks becomes its replacement character "?".
std::string Utf16ToAnsi(std::u16string_view text);

std::string AnsiToUtf8(std::string_view text);
std::string Utf8ToAnsi(std::string_view text);  // ill-formed bytes become the replacement character too

// The UTF-8 decoding of packages: a byte below 0x80 stands alone; any other byte starts a sequence of two bytes, or
// of three when it also has bit 0x20 set; every following byte must be 10xxxxxx. A cut or broken sequence makes the
// whole text empty.
std::u16string DecodePackageUtf8(std::string_view bytes);

}  // namespace morvex
