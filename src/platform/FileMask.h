#pragma once
// File masks as the file list uses them: "*" stands for any run of characters, "?" for exactly one; everything else
// matches itself without regard to letter case, as file names compare.

#include <string>

namespace morvex {

bool MatchesFileMask(const std::string& name, const std::string& mask);

}  // namespace morvex
