#pragma once
// The name file's stages: a UTF-16 document is made, the mod's name file is read into it, the unit's name lines are
// added, and the document replaces the name file.

#include "install/InstallRun.h"

namespace morvex {

// Its backup copy was made with the journal (install/TextFileBackups.h). "Cannot open file %s" when the name file
// cannot be read; "Cannot create file %s", or the file named with "Stream write error", when it cannot be replaced,
// and then it stays as it was.
void AddUnitNames(const InstallRun& run);

}  // namespace morvex
