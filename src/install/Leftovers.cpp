#include "install/Leftovers.h"

#include <chrono>
#include <memory>

#include "history/InstallRecord.h"
#include "install/BackupLog.h"
#include "install/ChangeLocks.h"
#include "journal/InstallJournal.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ReplacingFile.h"
#include "settings/ProgramFolders.h"

namespace morvex {

void RemoveLeftoversOfCutShortWork(const std::string& exeFolder) {
    int error = 0;
    const std::unique_ptr<FileLock> lock =
        FileLock::Take(FileLock::Kind::LockFile, ProgramLockPath(exeFolder), std::chrono::milliseconds{0}, &error);
    if (!lock) return;
    ReplacingFile::RemoveLeftovers(JournalPath(exeFolder));
    ReplacingFile::RemoveLeftovers(BackupFolderOf(exeFolder) + kBackupLogName);
    const std::string history = BackupFolderOf(exeFolder) + kHistoryFolder;
    for (const FolderEntry& entry : ListFolder(history)) {
        if (entry.isFolder) ReplacingFile::RemoveLeftovers(JoinPath(JoinPath(history, entry.name), kRecordName));
    }
}

}  // namespace morvex
