#include "install/InsertUnit.h"

#include "install/BackupLog.h"
#include "install/InstallChecks.h"
#include "install/InstallRun.h"
#include "install/InstallTexts.h"
#include "install/ModelEntry.h"
#include "install/NameFileStages.h"
#include "install/UnitFileCopies.h"
#include "install/UnitListStages.h"

namespace morvex {

namespace {

void Finish(const InstallRun& run, BackupLog& log) {
    run.Status(installtext::kFinished);
    run.sink.ShowInformationBox(InstallText(installtext::kInstalled));
    run.sink.BringFormPanelForward();
    log.Close();
    run.sink.CloseDialog();
}

}  // namespace

InstallOutcome InsertUnit(InstallRequest request, InstallSink& sink) {
    InstallRun run(std::move(request), sink);
    if (const auto stop = CheckUnitAndNames(run)) return *stop;
    if (const auto stop = CheckNotInMod(run)) return *stop;
    if (const auto stop = CheckModFiles(run)) return *stop;

    PrepareUnitEntry(run);

    run.Status(installtext::kChangingUnitList);
    BackupLog log(run.BackupFile(kBackupLogName));
    BackUpUnitList(run, log);
    // Nothing of the mod has changed up to here; from the next step on, every stage changes it.
    AppendUnitEntry(run);

    AddUnitNames(run, log);
    CopyUnitFiles(run);
    AppendModelEntry(run);
    Finish(run, log);
    return InstallOutcome::Installed;
}

}  // namespace morvex
