#pragma once
// The fuzz targets' first inputs, made by the test support: real files of each kind, and a few that sit on the
// readers' edges. make-fuzz-seeds writes them into a folder for libFuzzer; the core tests replay them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvex::fuzz {

// The seeds of the target of this name (FuzzTargets.h), each with a file name of its own; none for a target whose
// format this build cannot make (JPEG without libjpeg).
std::vector<std::pair<std::string, std::string>> FuzzSeeds(std::string_view target);

}  // namespace morvex::fuzz
