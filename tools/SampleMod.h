#pragma once
// The sample mod: the three data files an install edits, each with a couple of the game's own units in it, and the
// empty folders of the data tree that the install copies models and cards into.

#include <filesystem>

namespace morvex::sample {

// Writes the mod under modFolder (its "data" folder and everything in it), replacing files of the same names.
void WriteSampleMod(const std::filesystem::path& modFolder);

}  // namespace morvex::sample
