#include "settings/InterfaceLanguage.h"

#include <cctype>

namespace morvex {

std::string InterfaceLanguageOf(const std::string& systemLanguage) {
    std::string language;
    for (const char c : systemLanguage) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language.empty() || language == "c" || language == "posix") return kLanguageRussian;
    if (language == "ru" || language == "uk" || language == "be") return kLanguageRussian;
    return kLanguageEnglish;
}

std::string InterfaceLanguageFor(const std::string& choice, const std::string& systemLanguage) {
    if (choice == kLanguageRussian || choice == kLanguageEnglish) return choice;
    return InterfaceLanguageOf(systemLanguage);
}

}  // namespace morvex
