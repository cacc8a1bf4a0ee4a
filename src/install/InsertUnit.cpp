#include "install/InsertUnit.h"

#include "install/BackupLog.h"
#include "install/InstallChecks.h"
#include "install/InstallRun.h"
#include "install/InstallTexts.h"
#include "install/JournalKeeper.h"
#include "install/ModelEntry.h"
#include "install/NameFileStages.h"
#include "install/UnitFileCopies.h"
#include "install/UnitListStages.h"

namespace morvex {

namespace {

// The backup log was closed before the journal was marked complete: nothing can fail here that would call for
// putting the mod back.
void Finish(const InstallRun& run) {
    run.Status(installtext::kFinished);
    run.sink.ShowInformationBox(InstallText(installtext::kInstalled));
    run.sink.BringFormPanelForward();
    run.sink.CloseDialog();
}

}  // namespace

InstallOutcome InsertUnit(InstallRequest request, InstallSink& sink) {
    InstallRun run(std::move(request), sink);
    if (const auto stop = CheckUnitAndNames(run)) return *stop;
    if (const auto stop = CheckNotInMod(run)) return *stop;
    if (const auto stop = CheckModFiles(run)) return *stop;
    if (const auto stop = CheckModFilesWritable(run)) return *stop;
    if (const auto stop = CheckNoUnfinishedInstall(run)) return *stop;

    PrepareUnitEntry(run);

    run.Status(installtext::kChangingUnitList);
    BackupLog log(run.BackupFile(kBackupLogName));
    BackUpUnitList(run, log);
    JournalKeeper journal(run);
    run.journal = &journal;
    // Nothing of the mod has changed up to here; from the next step on, every stage changes it, and a failure puts
    // it back.
    try {
        AppendUnitEntry(run);
        AddUnitNames(run, log);
        CopyUnitFiles(run);
        AppendModelEntry(run);
        // Its lines reach the disk when it is closed: a log that cannot be written fails the install here, while
        // it can still be put back.
        log.Close();
        journal.MarkComplete();
    } catch (...) {
        journal.PutBackAndRethrow();
    }
    Finish(run);
    return InstallOutcome::Installed;
}

}  // namespace morvex
