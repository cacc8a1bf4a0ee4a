#pragma once
// Which language the interface speaks. Russian is the program's own; English is for everyone else. Both programs
// follow one rule, so that the window program and `morvex` never disagree on one system.

#include <string>

namespace morvex {

// The choice a user can make: "system", "ru" or "en". Anything else counts as "system".
inline constexpr char kLanguageSystem[] = "system";
inline constexpr char kLanguageRussian[] = "ru";
inline constexpr char kLanguageEnglish[] = "en";

// The interface language ("ru" or "en") for a system language or locale name such as "ru_RU.UTF-8", "uk-UA", "en_US"
// or "C". Russian, Ukrainian and Belarusian users read Russian; a system with no language set (C, POSIX, nothing)
// gets the program's own Russian; every other language gets English.
std::string InterfaceLanguageOf(const std::string& systemLanguage);

// The interface language for a choice, where "system" is decided by the system's language.
std::string InterfaceLanguageFor(const std::string& choice, const std::string& systemLanguage);

}  // namespace morvex
