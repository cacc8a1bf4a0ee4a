#pragma once
// A mod and a unit of the sizes real ones have, for the benchmarks of the install and the uninstall: the mod's three
// text files in the shapes the game writes them (entries of many lines, a UTF-16 name file with long descriptions) at
// the sizes of a big mod, its models_unit folder and the card folders of its factions already there, as a played mod
// has them; and a unit's files in the temp folder as the package details extract them.
//
//   const RealSizeMod mod = RealSizeMod::Write(dir / "mod", factions);
//   WriteExtractedUnit(dir / "program", {400 * 1024, 700 * 1024, factions});
//   ... install ... mod.PutBack();

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace morvex::bench {

// The sizes a big mod's files have: its unit list, model file and UTF-16 name file.
inline constexpr std::size_t kRealUnitListBytes = 380 * 1024;
inline constexpr std::size_t kRealModelFileBytes = 563 * 1024;
inline constexpr std::size_t kRealNameFileBytes = 774 * 1024;

class RealSizeMod {
public:
    // Writes the mod's data folder under folder.
    static RealSizeMod Write(const std::filesystem::path& folder, const std::vector<std::string>& factions);

    // The mod as Write left it: its three files and its folders, nothing else.
    void PutBack() const;

    const std::filesystem::path& Folder() const { return folder_; }
    std::string UnitList() const { return (folder_ / "data" / "export_descr_unit.txt").string(); }
    std::string NameFile() const { return (folder_ / "data" / "text" / "export_units.txt").string(); }
    std::string ModelFile() const { return (folder_ / "data" / "descr_model_battle.txt").string(); }

private:
    std::filesystem::path folder_;
    std::vector<std::string> factions_;
    std::string unitList_, nameFile_, modelFile_;
};

// A unit's files as the details extract them into the program's temp folder: its model, one texture for each faction
// and a card set for each.
struct ExtractedUnit {
    std::size_t modelBytes = 0;
    std::size_t textureBytes = 0;  // each
    std::vector<std::string> factions;
};
// Writes them; the bytes they hold in all.
std::size_t WriteExtractedUnit(const std::filesystem::path& programFolder, const ExtractedUnit& unit);

}  // namespace morvex::bench
