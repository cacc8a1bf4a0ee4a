/*
 * Turns the journal entry of the last complete install into at most two questions and, on Yes, a
 * restore. The first try stops when files have changed since the install; only a second Yes, asked
 * with those files listed, repeats it in forced mode. Each path that shows a box returns true.
 */
#include "app/LastInstallRestore.h"

#include <optional>

#include "install/InstallTexts.h"
#include "install/ModRestore.h"
#include "widgets/MessageBoxes.h"

namespace morvex {

bool OfferToRestoreLastInstall(const std::string& exeFolder, const std::string& backupsLine) {
    std::optional<LastInstall> last;
    try {
        last = ReadLastInstall(exeFolder);
    } catch (const EJournalDamaged& damaged) {
        ShowErrorBox(damaged.Message());
        return true;
    }
    // An install that never ended is offered at the next start, not here.
    if (!last || last->state != JournalState::Complete) return false;
    if (!AskYesNo(InstallText(installtext::kAskRestoreLastInstall,
                              {backupsLine, last->ModTitle(), last->unitType, last->date}))) {
        return true;
    }
    // The entry the question was built from goes along, so that a journal replaced while the box
    // was open is reported as NotTheOneAsked instead of being restored.
    RestoreOutcome outcome = RestoreLastInstall(exeFolder, RestoreMode::UnlessChanged, &*last);
    if (outcome.result == RestoreResult::ChangedSince) {
        std::string files;
        for (const std::string& file : outcome.changedSinceInstall) files += file + "\r";
        if (!AskYesNo(InstallText(installtext::kAskRestoreChangedSince, {last->unitType, files}))) return true;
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

}  // namespace morvex
