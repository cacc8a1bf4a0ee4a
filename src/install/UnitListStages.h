#pragma once
// The unit list's stages: the entry is prepared (its soldier lines made to name the package's model) and appended to
// the mod's unit list.

#include <string>
#include <vector>

#include "install/InstallRun.h"

namespace morvex {

// Brings the progress panel forward; rewrites the soldier lines and sets run.dictName.
void PrepareUnitEntry(InstallRun& run);
// The lines appended after the unit list's last byte: three empty lines, the comment line and the prepared entry.
std::vector<std::string> UnitListLines(const std::vector<std::string>& preparedEntry);
// Three line ends, the comment line and the entry's lines, after the unit list's last byte, written in place: on a
// failure (the file named, "File not found", "I/O error 112", ... as the cause) it is cut back to what it was, and a
// crash in the write is cut back by the journal's put-back.
void AppendUnitEntry(const InstallRun& run);

}  // namespace morvex
