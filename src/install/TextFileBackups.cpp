#include "install/TextFileBackups.h"

#include "platform/FileSystem.h"

namespace morvex {

std::vector<AlongsideFile> TextFileBackups(const InstallRun& run, BackupLog& log) {
    std::vector<AlongsideFile> copies;
    for (const auto& [file, backup] :
         {std::pair{kUnitListFile, "export_descr_unit.txt"}, {kNameFile, "export_units.txt"}}) {
        if (!FileExists(run.ModFile(file))) continue;
        copies.push_back({run.BackupFile(backup), run.ModFile(file), {}});
        log.Note(backup);
    }
    return copies;
}

}  // namespace morvex
