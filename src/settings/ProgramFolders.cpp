/*
 * Builds the paths as text without touching the disk; folders end in a backslash, so a name can
 * follow directly.
 */
#include "settings/ProgramFolders.h"

namespace morvex {

std::string TempFolderOf(const std::string& exeFolder) {
    return exeFolder + "\\" + kTempFolderName + "\\";
}

std::string BackupFolderOf(const std::string& exeFolder) {
    return exeFolder + "\\" + kBackupFolderName + "\\";
}

std::string OptionsFileOf(const std::string& exeFolder) {
    return exeFolder + "\\" + kOptionsFileName;
}

}  // namespace morvex
