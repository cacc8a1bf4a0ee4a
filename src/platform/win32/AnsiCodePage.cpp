// On Windows the program's code page is the system's ANSI code page, whatever the user has set; the conversions are
// the system's own.

#include <windows.h>

#include <algorithm>

#include "platform/CodePage.h"

namespace morvex {

namespace {

// The conversion functions count in int: longer texts go through in pieces, each ending on a whole character.
constexpr std::size_t kPiece = std::size_t{1} << 26;

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The system turns each half of a surrogate pair into a replacement character of its own; the pair is one
// character, so it becomes one that no ANSI code page holds. Only the UTF-8 code page keeps the pair.
std::u16string_view OnePerCharacter(std::u16string_view text, std::u16string& storage) {
    if (GetACP() == CP_UTF8) return text;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (!IsHighSurrogate(text[i]) || !IsLowSurrogate(text[i + 1])) continue;
        storage.assign(text.substr(0, i));
        for (; i < text.size(); ++i) {
            const bool pair = i + 1 < text.size() && IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]);
            storage.push_back(pair ? u'\uFFFD' : text[i]);
            if (pair) ++i;
        }
        return storage;
    }
    return text;
}

std::size_t AnsiPieceEnd(std::string_view text, std::size_t start) {
    if (text.size() - start <= kPiece) return text.size();
    std::size_t end = start + kPiece;
    CPINFO info{};
    if (!GetCPInfo(CP_ACP, &info) || info.MaxCharSize == 1) return end;
    if (GetACP() == CP_UTF8) {
        while (end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        return end;
    }
    // Only a walk from a known start of a character tells a lead byte from a trail byte.
    end = start;
    while (end - start < kPiece) end += IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(text[end])) ? 2 : 1;
    return std::min(end, text.size());
}

std::size_t Utf16PieceEnd(std::u16string_view text, std::size_t start) {
    if (text.size() - start <= kPiece) return text.size();
    std::size_t end = start + kPiece;
    if (IsHighSurrogate(text[end - 1])) --end;
    return end;
}

// Without best fit, a character the code page lacks becomes the default character instead of a look-alike: no "é"
// turns into "e". The UTF-8 code page takes no such flag.
DWORD NoBestFit() {
    return GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
}

}  // namespace

std::u16string AnsiToUtf16(std::string_view text) {
    std::u16string out;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = AnsiPieceEnd(text, start);
        const int inLength = static_cast<int>(end - start);
        const int outLength = MultiByteToWideChar(CP_ACP, 0, text.data() + start, inLength, nullptr, 0);
        if (outLength > 0) {
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(outLength));
            MultiByteToWideChar(CP_ACP, 0, text.data() + start, inLength, reinterpret_cast<wchar_t*>(&out[at]),
                                outLength);
        }
        start = end;
    }
    return out;
}

std::string Utf16ToAnsi(std::u16string_view original) {
    std::u16string storage;
    const std::u16string_view text = OnePerCharacter(original, storage);
    const DWORD flags = NoBestFit();
    std::string out;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = Utf16PieceEnd(text, start);
        const auto* in = reinterpret_cast<const wchar_t*>(text.data() + start);
        const int inLength = static_cast<int>(end - start);
        const int outLength = WideCharToMultiByte(CP_ACP, flags, in, inLength, nullptr, 0, nullptr, nullptr);
        if (outLength > 0) {
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(outLength));
            WideCharToMultiByte(CP_ACP, flags, in, inLength, &out[at], outLength, nullptr, nullptr);
        }
        start = end;
    }
    return out;
}

}  // namespace morvex
