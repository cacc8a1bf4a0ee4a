#pragma once
// The names of a unit that an install writes into the mod: as parts of file and folder names (the model, the
// dictionary name, the factions), as parts of the model entry's lines (the skeleton, the switch-mod folder) and into
// the install journal (the unit's type, every file's place). Each is checked before anything changes, so that an
// install never makes a file the game or the journal cannot keep, nor stops half-way at a name the system refuses.

#include <optional>
#include <string>

#include "install/InstallRequest.h"

namespace morvex {

// The error box's text for the first name the install cannot use, naming which name it is and why; nothing when every
// name will do. unitType is the type the install found (not empty); dictName the dictionary name the preparation will
// find, which may be empty (the cards are then named "#.TGA" and "_INFO.TGA").
std::optional<std::string> RefusedName(const InstallRequest& request, const std::string& unitType,
                                       const std::string& dictName);

}  // namespace morvex
