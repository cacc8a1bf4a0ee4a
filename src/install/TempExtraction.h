#pragma once
// The temp folder beside the program is shared by every process of the program folder: the window program extracts
// the package the user selects into it, and installs from it later; `morvex install` extracts and installs at once.
// An extraction holds the program folder's lock (install/ChangeLocks.h) while it writes, and leaves a mark that no
// other extraction leaves: an install from those files hands the mark in (InstallRequest::tempMark) and, under the
// same lock, is refused when the mark is another, because another process has extracted something else there since.
// The mark is ours, not the package's: it lies beside the lock in the Backup folder, and the temp folder holds only
// the files extracted. Without a Backup folder, or one that takes no file, there is no mark; an install fails there
// on its own.
//
//   TempExtraction extraction(exeFolder, packageName);   // waits for the lock, forgets the folder's mark
//   ShowPackageDetails(packageName, TempFolderOf(exeFolder), record, view);
//   request.tempMark = extraction.Done();                // only when the extraction went through

#include <string>

#include "install/ChangeLocks.h"

namespace morvex {

inline constexpr char kExtractionMarkName[] = "extraction.mark";

class TempExtraction {
public:
    // EChangeBusy while another operation holds the program folder; nothing changed then. The file's failure when
    // the old mark can be neither removed nor written over.
    TempExtraction(const std::string& exeFolder, const std::string& packageName);

    // After the last file is written: the temp folder's new mark, or "" without a Backup folder that takes it.
    std::string Done();

    // Held until the extraction ends; an install that goes on from it at once keeps holding it.
    ProgramFolderLock& Lock() { return lock_; }

private:
    std::string exeFolder_;
    ProgramFolderLock lock_;
};

// Whether another extraction has written into the temp folder since the one that left mark. Never for an empty mark,
// nor without a Backup folder, where no extraction leaves one. Asked under the program folder's lock.
bool TempChangedSince(const std::string& exeFolder, const std::string& mark);

}  // namespace morvex
