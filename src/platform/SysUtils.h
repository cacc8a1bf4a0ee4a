#pragma once
// Number and text rules shared by every part of the program.

#include <cstdint>
#include <string>
#include <string_view>

namespace morvex {

// Leading blanks, an optional sign, then decimal digits, or "$", "x", "X", "0x", "0X" and hexadecimal digits; the value
// must fit in 32 signed bits. Anything else fails with "'%s' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);
std::string IntToStr(std::int64_t value);

std::string Trim(std::string_view text);       // removes leading and trailing characters 0..32
std::string LowerCase(std::string_view text);  // only A..Z change
// 1-based position of the first occurrence of what in text, case-sensitive; 0 when absent.
std::size_t Pos(std::string_view what, std::string_view text);

// Today's date in the user's short date format, without a time.
std::string DateToStr();
// The local date and time to the minute, as "2025-02-01 14:05": sortable, the same on every system.
std::string DateTimeStamp();

}  // namespace morvex
