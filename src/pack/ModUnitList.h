#pragma once
// The units a mod's unit list holds, as the pack dialog offers them: each entry's type and dictionary name, in file
// order.

#include <string>
#include <vector>

namespace morvex {

struct ListedUnit {
    std::string unitType;  // as the entry's type line writes it
    std::string dictName;  // "" when the entry has no dictionary line
};

// Reads the mod's "data\export_descr_unit.txt" one line at a time. Its absence fails with the packer's message naming
// it; the text-file failures are the reader's.
std::vector<ListedUnit> ListModUnits(const std::string& modFolder);

}  // namespace morvex
