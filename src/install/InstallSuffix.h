#pragma once
// Installing a unit as a copy of its own beside one the mod has: a suffix appended to its type, its dictionary name
// (so to its name keys and its card file names) and its model name, everywhere the install writes them.

#include <optional>
#include <string>

#include "install/InstallRequest.h"

namespace morvex {

// The suffix the window offers first.
inline constexpr char kDefaultSuffix[] = "_2";

// The request's unit renamed with the suffix: its type and dictionary lines, the keys of its name lines that are its
// dictionary name or begin with it and "_", and its model name. An empty suffix changes nothing.
void ApplySuffix(InstallRequest& request, const std::string& suffix);

// Why the suffix cannot be used: it becomes part of the game's names, so it holds only the letters A-Z and a-z, the
// digits and "_" or "-"; nothing when it can.
std::optional<std::string> RefusedSuffix(const std::string& suffix);

}  // namespace morvex
