#pragma once
// What the whole program shares besides its windows: where it runs from, with the folders beside it, and the record of
// the package viewed last. The windows set these; the core reads them without any window.

#include <string>

#include "package/PackageInfo.h"

namespace morvex {

// The folder of the executable, without a trailing delimiter except at a root. Set once by the main window's
// FormCreate.
extern std::string ExeFolder;

// Set by the details of the package viewed last; the install reads the model and skeleton names.
extern TMorvexPackageInfo PackageInfo;

// The folders beside the executable; the program never creates them.
std::string TempFolder();    // ExeFolder + "\temp\": the files of the package viewed last
std::string BackupFolder();  // ExeFolder + "\Backup\": the install's backup copies and its log

}  // namespace morvex
