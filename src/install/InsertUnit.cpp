#include "install/InsertUnit.h"

#include "install/BackupLog.h"
#include "install/ChangeLocks.h"
#include "install/InstallChecks.h"
#include "install/InstallRun.h"
#include "install/InstallTexts.h"
#include "install/ModelEntry.h"
#include "install/NameFileStages.h"
#include "install/TempExtraction.h"
#include "install/UnitFileCopies.h"
#include "install/UnitListStages.h"
#include "journal/JournalKeeper.h"
#include "mod/WriteFailures.h"

namespace morvex {

namespace {

// The backup log was closed before the journal was marked complete: nothing can fail here that would call for
// putting the mod back.
void Finish(const InstallRun& run) {
    run.Status(installtext::kFinished);
    run.sink.Installed(InstallText(installtext::kInstalled));
}

// The install up to its journal marked complete, under the locks: the program folder's (held by the caller) and the
// mod's.
InstallOutcome ChangeMod(InstallRun& run, ProgramFolderLock& program) {
    program.Doing(InstallText(installtext::kHeldByInstall, ModTitle(run.request.modName, run.request.modFolder)));
    const ModFolderLock mod(run.request.modFolder);
    if (TempChangedSince(run.request.exeFolder, run.request.tempMark)) {
        run.sink.Refused(InstallText(installtext::kTempChangedSince));
        return InstallOutcome::Refused;
    }
    if (const auto stop = CheckUnitAndNames(run)) return *stop;
    if (const auto stop = CheckEightBitTexts(run)) return *stop;
    if (const auto stop = CheckModFileKinds(run)) return *stop;
    if (const auto stop = CheckNotInMod(run)) return *stop;
    if (const auto stop = CheckModFiles(run)) return *stop;
    if (const auto stop = CheckModFilesWritable(run)) return *stop;
    if (const auto stop = CheckNoUnfinishedInstall(run)) return *stop;
    // After the unfinished install's refusal: a mod that still holds part of it may hold its names too.
    if (const auto stop = CheckNamesFree(run)) return *stop;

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
        WritingFile(run.BackupFile(kBackupLogName), [&] { log.Close(); });
        journal.MarkComplete();
    } catch (...) {
        journal.PutBackAndRethrow();
    }
    return InstallOutcome::Installed;
}

}  // namespace

InstallOutcome InsertUnit(InstallRequest request, InstallSink& sink) {
    InstallRun run(std::move(request), sink);
    InstallOutcome outcome = InstallOutcome::Refused;
    {
        ProgramFolderLock program(
            run.request.exeFolder,
            InstallText(installtext::kHeldByInstall, ModTitle(run.request.modName, run.request.modFolder)));
        outcome = ChangeMod(run, program);
    }
    // The last box may stay open long: the next operation need not wait for it.
    if (outcome == InstallOutcome::Installed) Finish(run);
    return outcome;
}

InstallOutcome InsertUnit(InstallRequest request, InstallSink& sink, ProgramFolderLock& held) {
    InstallRun run(std::move(request), sink);
    const InstallOutcome outcome = ChangeMod(run, held);
    if (outcome == InstallOutcome::Installed) Finish(run);
    return outcome;
}

}  // namespace morvex
