#include "platform/SystemLanguage.h"

#include <windows.h>

namespace morvex {

// The language of the user's Windows interface, as Windows names it ("ru-RU").
std::string SystemLanguageName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID language = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(language, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
    std::string ascii;
    for (const wchar_t* c = name; *c != L'\0'; ++c) ascii += *c < 0x80 ? static_cast<char>(*c) : '?';
    return ascii;
}

}  // namespace morvex
