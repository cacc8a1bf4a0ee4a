#pragma once
// The options file beside the program: the unit library folder and the list of target mods, one value per line.
//
//   Morvex Unit Browser. Configuration.
//   <library folder>
//   <number of mods N>
//   <name of mod 1>
//   <folder of mod 1>
//   ... N pairs in all
//
// The file is Windows-1251. A name or folder that holds a character Windows-1251 lacks is written as "<utf-8>"
// followed by its UTF-8 bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvex {

struct ModEntry {
    std::string name;
    std::string folder;

    bool operator==(const ModEntry&) const = default;
};

struct OptionsFileContent {
    std::optional<std::string> libraryFolder;  // set once line 2 has been read
    std::vector<ModEntry> mods;
};

inline constexpr const char* kOptionsFileHeader = "Morvex Unit Browser. Configuration.";

// A mangled count line could ask for billions of (empty) rows; no real mod list comes near this many.
inline constexpr std::int32_t kMaxMods = 10000;

// A folder as the file holds it, made ready for use: a relative one is taken from the program's folder, so that a
// portable copy of the program finds the folders unpacked beside it wherever it is; see AbsolutePath.
std::string OptionsFolder(const std::string& programFolder, const std::string& folder);

// Reads the file into `into` value by value. A failure (EInOutError when the file cannot be opened or read,
// EConvertError when line 3 is no number) leaves in `into` what was read before it, as the settings dialog shows it.
void ReadOptionsFile(const std::string& path, OptionsFileContent& into);

// Writes the file anew. The new text replaces the old file only when it is whole on the disk: on every failure
// (EInOutError) the old file stays as it was.
void WriteOptionsFile(const std::string& path, const std::string& libraryFolder, const std::vector<ModEntry>& mods);

}  // namespace morvex
