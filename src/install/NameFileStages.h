#pragma once
// The name file's stages: a UTF-16 document is made, the mod's name file is backed up and read into it, the unit's
// name lines are added, and the document replaces the name file.

#include "install/BackupLog.h"
#include "install/InstallRun.h"

namespace morvex {

// A backup copy that fails stops the install naming the copy, with the system's words as the cause. "Cannot open
// file %s" when the name file cannot be read; "Cannot create file %s", or the file named with "Stream write error",
// when it cannot be replaced, and then it stays as it was.
void AddUnitNames(const InstallRun& run, BackupLog& log);

}  // namespace morvex
