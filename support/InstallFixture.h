#pragma once
// The other half of an install's fixture: the program's folder, with the files the package details extracted into
// its temp folder and an empty Backup folder, and a request for a small unit.
//
//   ProgramFolder program(dir.Path() / "program", {"gauls", "romans_julii"});
//   InstallRequest request = UnitRequest(mod.Text(), program.Text());
//   ... InsertUnit(request, sink) ...
//   EXPECT_EQ(ReadBytes(program.Backup("backup.info")), ...);

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "install/InstallRequest.h"

namespace morvex::test {

// What the details write into the temp folder for a unit, each file holding a text that names it, so a test can tell
// the copies apart: "model", "texture <faction>", "card <k>", "info <k>".
std::string ExtractedModel();
std::string ExtractedTexture(std::string_view faction);
std::string ExtractedCard(int cardSet);
std::string ExtractedInfo(int cardSet);

class ProgramFolder {
public:
    struct Options {
        bool backupFolder = true;  // the Backup folder the program never creates
    };
    // Writes the model, a texture and a card set for each faction into temp.
    ProgramFolder(std::filesystem::path folder, const std::vector<std::string>& factions);
    ProgramFolder(std::filesystem::path folder, const std::vector<std::string>& factions, Options options);

    std::string Text() const { return folder_.string(); }
    std::string Temp(std::string_view name) const { return (folder_ / "temp" / name).string(); }
    std::string Backup(std::string_view name) const { return (folder_ / "Backup" / name).string(); }
    const std::filesystem::path& BackupFolder() const { return backup_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path backup_;
};

// A request for the unit "test_unit" (dictionary name "test_dict", model "test_model") with these factions, in the
// switch-mod path mode with "EastWind". Its texts are program texts.
InstallRequest UnitRequest(const std::string& modFolder, const std::string& exeFolder,
                           const std::vector<std::string>& factions = {"gauls", "romans_julii"});

// Another unit of the same shape: "unit<n>" with the dictionary name "unit<n>_dict" and model "unit<n>_model", from
// the package "unit<n>.morvex". It rewrites the files in the program's temp folder so that each unit's copies hold
// bytes of their own ("model unit<n>", ...), as a package viewed just before its install leaves them.
InstallRequest NumberedUnit(const InstallRequest& base, int n, const ProgramFolder& program);

}  // namespace morvex::test
