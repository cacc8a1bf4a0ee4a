#pragma once
// Mods holding one unit, "Hastati Real", in the shapes real mods write their files in, made from those shapes by our
// own code (never copies of a mod's files). Each shape is one of the things a mod of our own never held:
//
//   RealModShapes::Write(folder, RealShape::NextLineNames);   // the mod's data files and the unit's files under folder
//
// Every shape has the unit's model, cards and textures, so that it can be packed and installed; the mod also has a
// second unit, "Other Unit", and data\descr_sm_factions.txt naming the factions its units belong to.

#include <filesystem>
#include <string>
#include <vector>

namespace morvex::test {

enum class RealShape {
    NextLineNames,   // name entries whose text stands on the lines after "{key}"; a "¬" comment; a TAB form
    DefaultTexture,  // the model entry's only texture line names no faction
    OwnershipOnly,   // one owner, while the texture lines list many factions and "merc"
    MercenaryCards,  // a mercenary_unit whose cards are only in the mercs folders, in lower case
    NotCarried,      // pbr_texture, no_variation, model_flexi_m lines, a second model file, a sprite
};

inline constexpr char kShapeUnitType[] = "Hastati Real";

struct RealModShapes {
    // Writes the mod. The unit list ends without a line end after its last line, as hand-edited files often do.
    static void Write(const std::filesystem::path& folder, RealShape shape);
    // The unit's owners, in their order.
    static std::vector<std::string> Owners(RealShape shape);
    // A mod to install into: the same data files without the unit, its model entry and its names.
    static void WriteEmpty(const std::filesystem::path& folder);
};

}  // namespace morvex::test
