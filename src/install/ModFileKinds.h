#pragma once
// Whether the mod's files the install reads and writes are of a kind it can: the three text files are regular files
// of a sane size, the unit list and the model file 8-bit text; every file the install writes has no folder in its
// place, and every folder on its way is a folder. Run by the install and by the check before anything is opened, so
// that a pipe or an endless device in a file's place is refused rather than read, and every refusal names the file.

#include <cstdint>
#include <optional>
#include <string>

#include "install/InstallRun.h"

namespace morvex {

// Far above any real mod's text file; a larger one is refused before it is read.
inline constexpr std::uint64_t kMaxModTextBytes = std::uint64_t{256} << 20;

// The refusal's message, or nothing when every file is fit.
std::optional<std::string> ModFileKindRefusal(const InstallRun& run);

}  // namespace morvex
