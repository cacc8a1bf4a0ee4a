#pragma once
// The model entry appended to the mod's "data\descr_model_battle.txt": the unit's model, skeleton, textures and
// model files in the game's layout (a keyword, four TABs, the value), with the package's own range, sprite and
// triangle lines kept as they are.

#include <string>
#include <vector>

#include "install/InstallRequest.h"
#include "install/InstallRun.h"

namespace morvex {

// What the model entry writes before the model's and textures' paths: the switch-mod folder and a "\", or nothing.
std::string PathPrefix(PathMode mode, const std::string& switchModFolder);

// The lines appended, after the file's last byte: three empty lines, the comment line, then the entry.
std::vector<std::string> ModelEntryLines(const InstallRequest& request);

// Appends the entry in place. The file must exist; on a failure (the file named, "File not found", "I/O error 112",
// ... as the cause) it is cut back to what it was, and a crash in the write is cut back by the journal's put-back.
void AppendModelEntry(const InstallRun& run);

}  // namespace morvex
