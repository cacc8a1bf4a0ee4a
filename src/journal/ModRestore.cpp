#include "journal/ModRestore.h"

#include "install/ChangeLocks.h"
#include "install/InstallTexts.h"
#include "journal/JournalPutBack.h"
#include "journal/UnfinishedChangeMark.h"
#include "mod/WriteFailures.h"
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

// A put-back holds the program folder's lock and, once the journal has named it, the mod's.
class PutBackLocks {
public:
    explicit PutBackLocks(const std::string& exeFolder) : locks_(exeFolder) {}

    void TakeMod(const InstallJournal& journal) {
        locks_.TakeMod(journal.modFolder,
                       InstallText(installtext::kHeldByRestore, ModTitle(journal.modName, journal.modFolder)));
    }

private:
    ProgramThenModLocks locks_;
};

// The journal goes only once every file is back.
void PutBack(const InstallJournal& journal, const std::string& exeFolder, bool force = false) {
    try {
        PutBackFromJournal(journal, exeFolder, force);
    } catch (const EJournalChangedSince&) {
        throw;  // nothing was changed
    } catch (const Exception& failure) {
        // Some files may be back already: the user is told the journal stays and finishes the work.
        throw Exception(failure.Message() + "\r\n" + InstallText(installtext::kRestoreLeftHalfDone));
    }
    NoteRecordOfPutBack(journal, exeFolder);
    RemoveJournal(exeFolder);
}

LastInstall LastInstallOf(const InstallJournal& journal) {
    LastInstall last;
    last.state = journal.state;
    last.modName = journal.modName;
    last.modFolder = journal.modFolder;
    last.unitType = journal.unitType;
    last.unitTitle = journal.unitTitle;
    last.date = journal.date;
    last.uninstall = journal.uninstall;
    for (const JournalFile& file : journal.files) last.files.push_back(file.path);
    return last;
}

}  // namespace

std::string LastInstall::ModTitle() const {
    return morvex::ModTitle(modName, modFolder);
}

std::optional<LastInstall> ReadLastInstall(const std::string& exeFolder) {
    const std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    if (!journal) return std::nullopt;
    return LastInstallOf(*journal);
}

bool PutBackUnfinishedInstall(const std::string& exeFolder) {
    PutBackLocks locks(exeFolder);
    const std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    if (!journal || journal->state == JournalState::Complete) return false;
    locks.TakeMod(*journal);
    CheckJournalCopies(*journal, exeFolder);
    PutBack(*journal, exeFolder);
    return true;
}

std::vector<std::string> FilesChangedSinceInstall(const std::string& exeFolder) {
    const std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    if (!journal) return {};
    return FilesChangedSince(*journal);
}

RestoreOutcome RestoreLastInstall(const std::string& exeFolder, RestoreMode mode, const LastInstall* asked) {
    PutBackLocks locks(exeFolder);
    std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    RestoreOutcome outcome;
    if (!journal) return outcome;
    locks.TakeMod(*journal);
    outcome.install = LastInstallOf(*journal);
    if (asked && *asked != *outcome.install) {
        outcome.result = RestoreResult::NotTheOneAsked;
        return outcome;
    }
    outcome.changedSinceInstall = FilesChangedSince(*journal);
    if (!outcome.changedSinceInstall.empty() && mode == RestoreMode::UnlessChanged) {
        outcome.result = RestoreResult::ChangedSince;
        return outcome;
    }
    CheckJournalCopies(*journal, exeFolder);
    // From here on the mod is on its way back: a restore cut short must be finished, not taken for a complete
    // install.
    if (journal->state == JournalState::Complete) {
        // Its mark of an unfinished change would take the place of another program folder's for the same mod, and a
        // second folder's restore would then undo the first one's put-back: the mod waits until that one is done.
        if (const std::optional<std::string> other = OtherFolderChangingMod(journal->modFolder, exeFolder)) {
            throw Exception(InstallText(installtext::kOtherFolderUnfinished,
                                        {ModTitle(journal->modName, journal->modFolder), *other}));
        }
        journal->state = JournalState::Restoring;
        WritingInFolder(BackupFolderOf(exeFolder), [&] { WriteJournal(exeFolder, *journal); });
    }
    PutBack(*journal, exeFolder, mode == RestoreMode::Force);
    outcome.result = RestoreResult::Restored;
    return outcome;
}

}  // namespace morvex
