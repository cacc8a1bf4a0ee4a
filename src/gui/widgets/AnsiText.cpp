#include "gui/widgets/AnsiText.h"

#include "platform/CodePage.h"

namespace morvex {

QString ToQString(const std::string& text) {
    return QString::fromStdU16String(Utf8ToUtf16(text));
}

std::string ToUtf8(const QString& text) {
    return Utf16ToUtf8(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

}  // namespace morvex
