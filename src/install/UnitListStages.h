#pragma once
// The unit list's stages: the entry is prepared (its soldier lines made to name the package's model), the mod's unit
// list is backed up and noted in the backup log, and the entry is appended to it.

#include <string>
#include <vector>

#include "install/BackupLog.h"
#include "install/InstallRun.h"

namespace morvex {

// Brings the progress panel forward; rewrites the soldier lines and sets run.dictName.
void PrepareUnitEntry(InstallRun& run);
// Copies the unit list into the Backup folder and notes it, whether or not the copy worked; a copy that fails then
// stops the install with the system's message, before anything of the mod has changed.
void BackUpUnitList(const InstallRun& run, BackupLog& log);
// The lines appended after the unit list's last byte: three empty lines, the comment line and the prepared entry.
std::vector<std::string> UnitListLines(const std::vector<std::string>& preparedEntry);
// Three line ends, the comment line and the entry's lines, after the unit list's last byte. The list is replaced
// whole: on a failure (the file named, "File not found", "I/O error 112", ... as the cause) it stays as it was.
void AppendUnitEntry(const InstallRun& run);

}  // namespace morvex
