#pragma once
// The copy stage: the model, a texture for each faction and each faction's card and info images go from the temp
// folder into the mod's data tree, each under its name there. A target that exists is backed up first. A file the
// temp folder lacks is skipped and its target stays as it was; any other copy or folder that cannot be made stops the
// install with a message that names the file or folder, the system's words ("I/O error 112", ...) as its cause.

#include <string>
#include <vector>

#include "install/InstallRequest.h"
#include "install/InstallRun.h"

namespace morvex {

void CopyUnitFiles(const InstallRun& run);

// The names of the files the stage writes, without their folders: the model, a faction's texture, and the card and
// info image in each faction's folder.
std::string ModelFileName(const std::string& model);
std::string TextureName(const std::string& model, const std::string& faction);
std::string CardName(const std::string& dictName);
std::string InfoName(const std::string& dictName);
// The places of a faction's card and info image in the mod, relative to its folder.
std::string CardPlace(const std::string& faction, const std::string& dictName);
std::string InfoPlace(const std::string& faction, const std::string& dictName);

// The places the stage writes in the mod, relative to its folder, in its order: the model, then each faction's
// texture, card and info image.
std::vector<std::string> UnitFileTargets(const InstallRequest& request, const std::string& dictName);
// The folders it makes in the mod (with any missing parents), relative, in its order.
std::vector<std::string> UnitFileFolders(const InstallRequest& request);

}  // namespace morvex
