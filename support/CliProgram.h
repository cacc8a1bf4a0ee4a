#pragma once
// The real `morvex` program, run as a subprocess from a program folder of its own, as ./run lays one out: the
// program with its temp and Backup folders beside it (and options.ini when a test writes one), so that tests running
// side by side never share them. With no translations beside it, the program speaks Russian, its own language,
// whatever the system's; a test that wants English copies the translations in and gives --lang en.
//
//   TempDir dir;
//   CliProgram program(dir.Path() / "program");
//   const CliResult result = program.Run({"list", library.Text(), "--json"});
//   EXPECT_EQ(result.status, 0);
//   const auto json = nlohmann::json::parse(result.out);

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "settings/OptionsFile.h"
#include "support/FileTree.h"
#include "support/PackageWriter.h"

namespace morvex::test {

struct CliResult {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    std::string out;  // standard output, as bytes (UTF-8)
    std::string err;  // standard error
};

class CliProgram {
public:
    explicit CliProgram(std::filesystem::path folder);

    // Runs the program with these arguments (UTF-8), in workingFolder (the program's folder when empty). Runs may go
    // on side by side, from threads of their own.
    CliResult Run(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder = {}) const;

    const std::filesystem::path& Path() const { return folder_; }
    // The folder as a program text, as the program takes its own folder.
    std::string Text() const { return folder_.string(); }
    std::string Temp(const std::string& name) const { return (folder_ / "temp" / name).string(); }
    std::filesystem::path BackupFolder() const { return folder_ / "Backup"; }
    // The Backup folder's files but the mark an extraction leaves beside the lock (install/TempExtraction.h): every
    // "install" extracts its package first and leaves a new one, even when the install is then refused.
    FileTree Backups() const;
    void WriteOptions(const std::vector<ModEntry>& mods) const;

private:
    std::filesystem::path ProgramPath() const;  // the program's own link in the folder

    std::filesystem::path folder_;
};

// A real 24-bit TGA card that the decoders take; its pixels change with seed.
Bytes SmallCard(int seed);

// A format 0.1 package of the unit "Test Unit" (model test_unit, dictionary test_unit) with a real card set and a
// texture for each faction.
PackageContent UnitPackage(const std::vector<std::string>& factions = {"romans_julii", "gauls"});

// Puts back exactly these files (and nothing else) under folder.
void RestoreTree(const std::filesystem::path& folder, const std::map<std::string, std::string>& tree);

}  // namespace morvex::test
