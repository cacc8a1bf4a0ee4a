#pragma once
// The mod's data files that the install changes and the pack reads, relative to the mod's folder.

namespace morvex {

inline constexpr char kUnitListFile[] = "data\\export_descr_unit.txt";
inline constexpr char kNameFile[] = "data\\text\\export_units.txt";
inline constexpr char kModelFile[] = "data\\descr_model_battle.txt";

}  // namespace morvex
