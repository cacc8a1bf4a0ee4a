#include "platform/Paths.h"

#include "platform/CodePage.h"

namespace morvex {

namespace {

std::size_t LastDelimiterOrColon(const std::string& path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        const char c = path[i - 1];
        if (IsPathDelimiter(c) || c == ':') return i - 1;
    }
    return std::string::npos;
}

std::size_t LastDelimiter(const std::string& path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathDelimiter(path[i - 1])) return i - 1;
    }
    return std::string::npos;
}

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

bool IsPathDelimiter(char c) {
    return c == '\\' || c == '/';
}

std::string FolderOf(const std::string& path) {
    const std::size_t at = LastDelimiterOrColon(path);
    if (at == std::string::npos) return "";
    const bool keepDelimiter = path[at] != ':' && (at == 0 || path[at - 1] == ':');
    return path.substr(0, keepDelimiter ? at + 1 : at);
}

std::string LastComponent(const std::string& path) {
    const std::size_t at = LastDelimiterOrColon(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string ExtensionOf(const std::string& path) {
    const std::string name = LastComponent(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string ExeFolderOf(const std::string& executablePath) {
    const std::size_t at = LastDelimiter(executablePath);
    if (at == std::string::npos) return "";
    const bool atRoot = at == 0 || executablePath[at - 1] == ':';
    return executablePath.substr(0, atRoot ? at + 1 : at);
}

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
