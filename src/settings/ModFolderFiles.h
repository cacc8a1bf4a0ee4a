#pragma once
// What makes a folder a mod folder for the install: the three data files it changes. A folder without them can still
// be listed as a target (its files may come later), but the user is told at once what it lacks.

#include <string>
#include <vector>

namespace morvex {

// The data files, relative to the folder ("data\export_descr_unit.txt" ...), that the folder does not have.
std::vector<std::string> MissingModFiles(const std::string& modFolder);

}  // namespace morvex
