#pragma once
// The temp folder beside the program is shared by every process of the program folder: the window program extracts
// the package the user selects into it, and installs from it later; `morvex install` extracts and installs at once.
// An extraction holds the program folder's lock (install/ChangeLocks.h) while it writes, and leaves a mark in the
// folder that no other extraction leaves: an install from those files hands the mark in (InstallRequest::tempMark)
// and, under the same lock, is refused when the folder no longer holds it, because another process has extracted
// something else there since.
//
//   TempExtraction extraction(ExeFolder, packageName);   // waits for the lock, forgets the folder's mark
//   ShowPackageDetails(packageName, TempFolder(), ...);
//   request.tempMark = extraction.Done();                // only when the extraction went through

#include <string>

#include "install/ChangeLocks.h"

namespace morvex {

inline constexpr char kTempMarkName[] = "extraction.mark";

class TempExtraction {
public:
    // EChangeBusy while another operation holds the program folder; nothing changed then. The file's failure when
    // the old mark cannot be removed.
    TempExtraction(const std::string& exeFolder, const std::string& packageName);

    // After the last file is written: the folder's new mark. The file's failure when it cannot be written.
    std::string Done();

    // Held until the extraction ends; an install that goes on from it at once keeps holding it.
    ProgramFolderLock& Lock() { return lock_; }

private:
    std::string exeFolder_;
    ProgramFolderLock lock_;
};

// The temp folder's mark now; "" when there is none. Read under the program folder's lock.
std::string TempMark(const std::string& exeFolder);

}  // namespace morvex
