#pragma once
// The folders and the file beside the program that both programs keep and share: the temp folder a package is
// extracted into, the Backup folder of the install's copies, log, journal and lock, and the options file. The one home
// of their names. From the program's folder (exeFolder: no trailing delimiter except at a root), each is that folder
// with a text beginning with "\" appended, as every path beside the program is.

#include <string>

namespace morvex {

inline constexpr char kTempFolderName[] = "temp";
inline constexpr char kBackupFolderName[] = "Backup";
inline constexpr char kOptionsFileName[] = "options.ini";

std::string TempFolderOf(const std::string& exeFolder);    // exeFolder + "\temp\"
std::string BackupFolderOf(const std::string& exeFolder);  // exeFolder + "\Backup\"
std::string OptionsFileOf(const std::string& exeFolder);   // exeFolder + "\options.ini"

}  // namespace morvex
