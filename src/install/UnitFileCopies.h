#pragma once
// The copy stage: the model, a texture for each faction and each faction's card and info images go from the temp
// folder into the mod's data tree, each under its name there. A target that exists is backed up first. A file the
// temp folder lacks is skipped and its target stays as it was; any other copy or folder that cannot be made stops the
// install with a message that names the file or folder, the system's words ("I/O error 112", ...) as its cause.

#include <string>
#include <vector>

#include "install/InstallRequest.h"
#include "install/InstallRun.h"
#include "mod/UnitFilePlaces.h"

namespace morvex {

void CopyUnitFiles(const InstallRun& run);

// The places the stage writes in the mod, relative to its folder, in its order: the model, then each faction's
// texture, card and info image.
std::vector<std::string> UnitFileTargets(const InstallRequest& request, const std::string& dictName);
// The folders it makes in the mod (with any missing parents), relative, in its order.
std::vector<std::string> UnitFileFolders(const InstallRequest& request);

}  // namespace morvex
