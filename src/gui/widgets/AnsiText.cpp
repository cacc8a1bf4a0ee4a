/*
 * Converts through UTF-16 both ways; ToAnsi lends the QString's own buffer with its length, not up
 * to a terminator.
 */
#include "gui/widgets/AnsiText.h"

#include "platform/CodePage.h"

namespace morvex {

QString ToQString(const std::string& ansi) {
    return QString::fromStdU16String(AnsiToUtf16(ansi));
}

std::string ToAnsi(const QString& text) {
    return Utf16ToAnsi(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

}  // namespace morvex
