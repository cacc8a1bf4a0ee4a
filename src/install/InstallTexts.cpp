#include "install/InstallTexts.h"

#include "platform/CodePage.h"

namespace morvex {

std::string InstallText(const char* utf8) {
    return Utf8ToAnsi(utf8);
}

std::string InstallText(const char* utf8, const std::string& name) {
    std::string text = Utf8ToAnsi(utf8);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace morvex
