#pragma once
// The copy stage: the model, a texture for each faction and each faction's card and info images go from the temp
// folder into the mod's data tree, each under its name there. A target that exists is backed up first. Copies and
// folders never stop the install: a copy that fails leaves its target as it was.

#include "install/InstallRun.h"

namespace morvex {

void CopyUnitFiles(const InstallRun& run);

}  // namespace morvex
