#pragma once
// The program's own settings, kept beside options.ini in MorvexUnitBrowser.ini (INI form) so that options.ini stays
// exactly as other tools expect it. A missing or unreadable file gives the defaults.

#include <string>

namespace morvex {

// "system", "ru" or "en" (key Interface/Language); "system" when the file has no valid choice.
std::string LanguageSetting(const std::string& exeFolder);
void SaveLanguageSetting(const std::string& exeFolder, const std::string& choice);

}  // namespace morvex
