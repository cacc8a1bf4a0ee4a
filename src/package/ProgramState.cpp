/*
 * Defines the shared globals and derives both folders from ExeFolder anew at each call, so they
 * follow its current value.
 */
#include "package/ProgramState.h"

#include "settings/ProgramFolders.h"

namespace morvex {

std::string ExeFolder;
TMorvexPackageInfo PackageInfo;

std::string TempFolder() {
    return TempFolderOf(ExeFolder);
}

std::string BackupFolder() {
    return BackupFolderOf(ExeFolder);
}

}  // namespace morvex
