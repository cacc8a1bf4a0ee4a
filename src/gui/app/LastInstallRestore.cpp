#include "gui/app/LastInstallRestore.h"

#include <optional>

#include "gui/app/UnfinishedInstall.h"
#include "gui/widgets/MessageBoxes.h"
#include "history/InstallRecord.h"
#include "install/BackupLog.h"
#include "install/InstallTexts.h"
#include "journal/InstallJournal.h"
#include "journal/ModRestore.h"
#include "platform/FileSystem.h"
#include "settings/ProgramFolders.h"

namespace morvex {

bool OfferToRestoreLastInstall(const std::string& exeFolder, const std::string& backupsLine) {
    std::optional<LastInstall> last;
    try {
        last = ReadLastInstall(exeFolder);
    } catch (const EJournalDamaged& damaged) {
        ShowErrorBox(damaged.Message());
        return true;
    }
    if (!last) return false;
    // An install that never ended, whose put-back was declined at the start: offered here again.
    if (last->NeedsPutBack()) {
        OfferToPutBackUnfinishedInstall(exeFolder);
        return true;
    }
    if (!AskYesNo(InstallText(installtext::kAskRestoreLastInstall,
                              {backupsLine, last->ModTitle(), last->UnitName(), last->date}))) {
        return true;
    }
    // The record shown in the question goes along, so that a journal replaced while the box was
    // open is reported below as NotTheOneAsked.
    RestoreOutcome outcome = RestoreLastInstall(exeFolder, RestoreMode::UnlessChanged, &*last);
    if (outcome.result == RestoreResult::ChangedSince) {
        std::string files;
        for (const std::string& file : outcome.changedSinceInstall) files += file + "\r";
        if (!AskYesNo(InstallText(installtext::kAskRestoreChangedSince, {last->UnitName(), files}))) return true;
        // Replaces the first outcome, so the checks below judge whichever attempt came last.
        outcome = RestoreLastInstall(exeFolder, RestoreMode::Force, &*last);
    }
    if (outcome.result == RestoreResult::NotTheOneAsked || outcome.result == RestoreResult::NothingToRestore) {
        ShowErrorBox(InstallText(installtext::kLastInstallChangedMeanwhile));
        return true;
    }
    if (outcome.result == RestoreResult::Restored) {
        ShowInformationBox(InstallText(installtext::kUnfinishedPutBack, last->ModTitle()));
    }
    return true;
}

bool SomethingToRestore(const std::string& exeFolder) {
    if (FileExists(JournalPath(exeFolder))) {
        try {
            const std::optional<LastInstall> last = ReadLastInstall(exeFolder);
            // An uninstall's journal, once complete, only keeps the uninstall: the install it took out is gone.
            return last && (last->NeedsPutBack() || !last->uninstall);
        } catch (const EJournalDamaged&) {
            return true;
        }
    }
    return FileExists(BackupFolderOf(exeFolder) + kBackupLogName) && !DirectoryExists(HistoryPath(exeFolder));
}

}  // namespace morvex
