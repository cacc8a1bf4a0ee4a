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
    // The text of the dictionary key's entry: on its tag line after the key, or else its first text line; trimmed.
    // "" when the name file has none.
    std::string nameText;
    std::vector<std::string> unitEntryLines;
    // The whole entries of the dictionary key, its "_descr" and "_descr_short" keys, in file order: each its tag line
    // and the text lines after it up to the next tag or comment line (empty lines at its end left out).
    std::vector<std::string> unitNameLines;
    std::string modelName;
    std::string skeletonName;
    std::vector<std::string> modelEntryLines;
    GatheredFile model;
    // The unit's owners, in the order of its "ownership" lines (or, for an entry without one, of the model entry's
    // texture lines), each with its own texture line's file or else the default texture's.
    std::vector<GatheredFaction> factions;
    // What the mod holds for the unit that a package cannot carry, as program texts: lines the install does not
    // write, further model files, sprite files.
    std::vector<std::string> notCarried;
};

// Finds the unit whose type is unitType (letter case aside) in the mod at modFolder. With factions given, only those
// of its owners are gathered, in the owners' order; a name that is not an owner fails. Failures are Exceptions with
// the messages of pack/PackTexts.h, and the text-file failures of reading the mod's files.
ModUnit GatherModUnit(const std::string& modFolder, const std::string& unitType,
                      const std::vector<std::string>& factions = {});

}  // namespace morvex
