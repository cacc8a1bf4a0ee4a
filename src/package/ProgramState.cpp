#include "package/ProgramState.h"

namespace morvex {

std::string ExeFolder;
TMorvexPackageInfo PackageInfo;

std::string TempFolder() {
    return ExeFolder + "\\temp\\";
}

std::string BackupFolder() {
    return ExeFolder + "\\Backup\\";
}

}  // namespace morvex
