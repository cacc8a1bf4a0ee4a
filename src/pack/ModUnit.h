#pragma once
// A unit as a mod holds it, gathered to be packed: its unit entry, its name lines, its model entry, and the files of
// its model, its textures and its cards. The model entry's paths lose the switch-mod folder an install writes before
// them, so that its lines read as a package's do. What the mod lacks for a whole package fails with a message that
// names it and where it was looked for; nothing is written on the way.

#include <cstdint>
#include <string>
#include <vector>

namespace morvex {

struct GatheredFile {
    std::string path;  // the mod's folder, "\" and the file's place in the mod
    std::uint64_t size = 0;
};

struct GatheredFaction {
    std::string name;
    GatheredFile texture;
    GatheredFile unitCard;
    GatheredFile infoCard;
};

struct ModUnit {
    std::string unitType;  // as the mod's type line writes it
    std::string dictName;
    std::string nameText;  // the text of the dictionary key's name line; "" when the name file has none
    std::vector<std::string> unitEntryLines;
    std::vector<std::string>
        unitNameLines;  // the dictionary key's, its "_descr" and "_descr_short" keys', in file order
    std::string modelName;
    std::string skeletonName;
    std::vector<std::string> modelEntryLines;
    GatheredFile model;
    std::vector<GatheredFaction> factions;  // in the order of the model entry's texture lines
};

// Finds the unit whose type is unitType (letter case aside) in the mod at modFolder. Failures are Exceptions with
// the messages of pack/PackTexts.h, and the text-file failures of reading the mod's files.
ModUnit GatherModUnit(const std::string& modFolder, const std::string& unitType);

}  // namespace morvex
