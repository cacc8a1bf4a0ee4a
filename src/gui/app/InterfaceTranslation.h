#pragma once
// Puts the interface into a language: the program's translation and Qt's own (standard buttons, file dialogs) from
// the translations folder beside the program, and the core's texts through the same translations. Installing a
// translation tells every open window to show its texts again.

#include <string>

namespace morvex {

// choice is "system", "ru" or "en"; returns the language now in use ("ru" or "en").
std::string ApplyInterfaceLanguage(const std::string& exeFolder, const std::string& choice);

}  // namespace morvex
