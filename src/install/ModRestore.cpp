#include "install/ModRestore.h"

#include "install/JournalPutBack.h"

namespace morvex {

namespace {

// The journal goes only once every file is back.
void PutBack(const InstallJournal& journal, const std::string& exeFolder) {
    PutBackFromJournal(journal, exeFolder);
    RemoveJournal(exeFolder);
}

}  // namespace

std::string LastInstall::ModTitle() const {
    if (modName.empty()) return modFolder;
    return "\"" + modName + "\" (" + modFolder + ")";
}

std::optional<LastInstall> ReadLastInstall(const std::string& exeFolder) {
    const std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    if (!journal) return std::nullopt;
    LastInstall last;
    last.state = journal->state;
    last.modName = journal->modName;
    last.modFolder = journal->modFolder;
    last.unitType = journal->unitType;
    last.unitTitle = journal->unitTitle;
    last.date = journal->date;
    for (const JournalFile& file : journal->files) last.files.push_back(file.path);
    return last;
}

bool PutBackUnfinishedInstall(const std::string& exeFolder) {
    const std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    if (!journal || journal->state == JournalState::Complete) return false;
    CheckJournalCopies(*journal, exeFolder);
    PutBack(*journal, exeFolder);
    return true;
}

std::vector<std::string> FilesChangedSinceInstall(const std::string& exeFolder) {
    const std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    if (!journal) return {};
    return FilesChangedSince(*journal);
}

RestoreOutcome RestoreLastInstall(const std::string& exeFolder, RestoreMode mode) {
    std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    RestoreOutcome outcome;
    if (!journal) return outcome;
    outcome.changedSinceInstall = FilesChangedSince(*journal);
    if (!outcome.changedSinceInstall.empty() && mode == RestoreMode::UnlessChanged) {
        outcome.result = RestoreResult::ChangedSince;
        return outcome;
    }
    CheckJournalCopies(*journal, exeFolder);
    // From here on the mod is on its way back: a restore cut short must be finished, not taken for a complete
    // install.
    if (journal->state == JournalState::Complete) {
        journal->state = JournalState::Restoring;
        WriteJournal(exeFolder, *journal);
    }
    PutBack(*journal, exeFolder);
    outcome.result = RestoreResult::Restored;
    return outcome;
}

}  // namespace morvex
