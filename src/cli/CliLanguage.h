#pragma once
// The command line's interface language: the core's texts and the command line's own, in English from the
// translations beside the program, or as they are written, in Russian.

#include <string>

namespace morvex::cli {

// choice is "system", "ru" or "en" (the --lang option); the system decides for "system".
void UseInterfaceLanguage(const std::string& choice, const std::string& exeFolder);

}  // namespace morvex::cli
