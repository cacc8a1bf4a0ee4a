/*
 * Converts between code page text, UTF-8 and UTF-16, with UTF-16 as the middle step between the
 * other two. Utf8ToAnsi is strict but forgiving: it checks each sequence and replaces bad bytes
 * one by one. DecodePackageUtf8 is the reverse, accepting looser sequences but giving up the whole
 * text at the first broken one, so the two are not interchangeable.
 */
#include "platform/CodePage.h"

namespace morvex {

namespace {

// The lead byte's high bits tell the length and each later byte carries six bits: 0x0416 becomes
// D0 (0xC0 | 0x10) and 96 (0x80 | 0x16).
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

std::string AnsiToUtf8(std::string_view text) {
    const std::u16string wide = AnsiToUtf16(text);
    std::string out;
    out.reserve(wide.size());
    for (char16_t c : wide) AppendUtf8(out, c);
    return out;
}

// Well-formed UTF-8 as the disk holds it; every byte that does not belong to a well-formed sequence stands for one
// character the code page lacks.
std::string Utf8ToAnsi(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        // Stays 0 for a byte that cannot start a sequence: a lone continuation byte, C0, C1, or F5
        // and above.
        std::size_t length = 0;
        char32_t c = 0;
        if (b0 < 0x80) {
            length = 1;
            c = b0;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
            c = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            c = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            c = b0 & 0x07;
        }
        // The length test comes first so that the loop never reads beyond the end of text.
        bool wellFormed = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            wellFormed = IsContinuation(b);
            c = (c << 6) | (b & 0x3F);
        }
        // Rejects what the lead byte alone does not show: overlong forms such as E0 80 80, the
        // surrogates D800 to DFFF, and values above 10FFFF such as F4 90 80 80.
        if (wellFormed && ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
                           (length == 4 && (c < 0x10000 || c > 0x10FFFF)))) {
            wellFormed = false;
        }
        if (!wellFormed) {
            wide.push_back(u'?');
            ++i;
            continue;
        }
        // Characters beyond the 16-bit range have no place in the code page either way.
        wide.push_back(c < 0x10000 ? static_cast<char16_t>(c) : u'?');
        i += length;
    }
    return Utf16ToAnsi(wide);
}

std::u16string DecodePackageUtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i++]);
        if (b0 < 0x80) {
            out.push_back(b0);
            continue;
        }
        // Overlong forms and surrogates are not refused here: C1 81 decodes to 0x41, and ED A0 BD
        // to the single unit D83D.
        const bool threeBytes = (b0 & 0x20) != 0;
        const std::size_t following = threeBytes ? 2 : 1;
        // i already stands behind the lead byte and is at most the size, so the subtraction cannot
        // wrap.
        if (bytes.size() - i < following) return {};
        char16_t c = threeBytes ? (b0 & 0x0F) : (b0 & 0x1F);
        for (std::size_t k = 0; k < following; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i++]);
            if (!IsContinuation(b)) return {};
            c = static_cast<char16_t>((c << 6) | (b & 0x3F));
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace morvex
