/*
 * Converts integers from and to text, and trims, lowercases and searches 8-bit text by byte value,
 * so the user's locale plays no part.
 */
#include "platform/SysUtils.h"

#include <limits>

#include "platform/Errors.h"
#include "platform/Messages.h"

namespace morvex {

namespace {

// Gives -1 for a character that is no digit of base: 'a' is 10 in base 16 but -1 in base 10.
int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

std::int32_t StrToInt(const std::string& text) {
    const auto fail = [&text]() { return EConvertError(messages::NotAValidInteger(text)); };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // The sign comes before the prefix, so "-$10" is -16.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing is left after the blanks, sign and prefix, as in "", "-" or "0x".
    if (i == text.size()) throw fail();
    // One above the largest value, because the loop builds the number without its sign and
    // -2147483648 must get through.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) throw fail();
        value = value * base + digit;
        // Checked at each digit, so value stays far below the 64-bit limit however long the text
        // is.
        if (value > kLimit) throw fail();
    }
    if (negative) value = -value;
    // Only 2147483648 without a minus is still caught here. "$FFFFFFFF" has failed in the loop; it
    // does not wrap to -1.
    if (value > std::numeric_limits<std::int32_t>::max()) throw fail();
    return static_cast<std::int32_t>(value);
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

std::string Trim(std::string_view text) {
    // Without the cast, bytes from 128 up would be negative where char is signed, and would count
    // as blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    }
    return out;
}

std::size_t Pos(std::string_view what, std::string_view text) {
    // find would report an empty what at offset 0, which would come out as position 1.
    if (what.empty()) return 0;
    const std::size_t at = text.find(what);
    return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace morvex
