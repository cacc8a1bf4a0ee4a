#include "install/InsertUnit.h"

#include <vector>

#include "install/BackupLog.h"
#include "install/ChangeLocks.h"
#include "install/InstallChecks.h"
#include "install/InstallRun.h"
#include "install/InstallTexts.h"
#include "install/ModelEntry.h"
#include "install/NameFileStages.h"
#include "install/TempExtraction.h"
#include "install/TextFileBackups.h"
#include "install/UnitFileCopies.h"
#include "install/UnitListStages.h"
#include "journal/JournalKeeper.h"

namespace morvex {

namespace {

// After the journal was marked complete: nothing can fail here that would call for putting the mod back.
void Finish(const InstallRun& run) {
    run.Status(installtext::kFinished);
    run.sink.Installed(InstallText(installtext::kInstalled));
}

// The install up to its journal marked complete, under the locks: the program folder's (held by the caller) and the
// mod's. A refusal is only returned: it is shown once both locks are released.
InstallResult ChangeMod(InstallRun& run, ProgramFolderLock& program) {
    program.Doing(InstallText(installtext::kHeldByInstall, ModTitle(run.request.modName, run.request.modFolder)));
    const ModFolderLock mod(run.request.modFolder);
    if (TempChangedSince(run.request.exeFolder, run.request.tempMark))
        return {InstallOutcome::Refused, InstallText(installtext::kTempChangedSince)};
    const InstallCheckResults checked = RunInstallChecks(run, CheckMode::FirstRefusal);
    if (!checked.refusals.empty()) {
        const InstallRefusal& refusal = checked.refusals.front().refusal;
        return {refusal.outcome, refusal.why};
    }
    run.unitType = checked.unitType;
    run.dictName = checked.dictName;

    PrepareUnitEntry(run);

    run.Status(installtext::kChangingUnitList);
    BackupLog log(run.BackupFile(kBackupLogName));
    std::vector<AlongsideFile> alongside = TextFileBackups(run, log);
    // The log goes on the disk with the backups it names.
    alongside.push_back({log.Path(), {}, log.Bytes()});
    JournalKeeper journal(run, alongside);
    run.journal = &journal;
    // Nothing of the mod has changed up to here; from the next step on, every stage changes it, and a failure puts
    // it back.
    try {
        AppendUnitEntry(run);
        AddUnitNames(run);
        CopyUnitFiles(run);
        AppendModelEntry(run);
        journal.MarkComplete();
    } catch (...) {
        journal.PutBackAndRethrow();
    }
    return {InstallOutcome::Installed, {}};
}

}  // namespace

InstallResult TryInsertUnit(InstallRequest request, InstallSink& sink) {
    InstallRun run(std::move(request), sink);
    InstallResult result;
    {
        ProgramFolderLock program(
            run.request.exeFolder,
            InstallText(installtext::kHeldByInstall, ModTitle(run.request.modName, run.request.modFolder)));
        result = ChangeMod(run, program);
    }
    // The last box may stay open long: the next operation need not wait for it.
    if (result.outcome == InstallOutcome::Installed) Finish(run);
    return result;
}

InstallResult TryInsertUnit(InstallRequest request, InstallSink& sink, ProgramFolderLock& held) {
    InstallRun run(std::move(request), sink);
    const InstallResult result = ChangeMod(run, held);
    if (result.outcome == InstallOutcome::Installed) Finish(run);
    return result;
}

InstallOutcome InsertUnit(InstallRequest request, InstallSink& sink) {
    const InstallResult result = TryInsertUnit(std::move(request), sink);
    if (result.outcome != InstallOutcome::Installed) sink.Refused(result.refusal);
    return result.outcome;
}

}  // namespace morvex
