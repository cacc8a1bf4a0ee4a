#include "history/Uninstall.h"

#include <algorithm>

#include "history/InstallRecording.h"
#include "history/LinesTakenOut.h"
#include "history/ModFileChanges.h"
#include "install/ChangeLocks.h"
#include "install/InstallTexts.h"
#include "journal/JournalPutBack.h"
#include "journal/UnfinishedChangeMark.h"
#include "mod/MemoUnicode.h"
#include "mod/WriteFailures.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ReplacingFile.h"
#include "platform/SysUtils.h"
#include "platform/SystemError.h"
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

struct UninstallPlan {
    std::vector<std::string> conflicts;
    std::vector<FileChange> changes;
    // What the plan found in each file it changes, in their order: the journal's copies need not read them again.
    std::vector<std::optional<FileFingerprint>> read;
};

class Planner {
public:
    Planner(const std::string& exeFolder, const InstallRecord& record, const std::vector<InstallRecord>& later)
        : exeFolder_(exeFolder), record_(record), later_(later) {}

    UninstallPlan Plan() {
        for (std::size_t i = 0; i < record_.files.size(); ++i) PlanFile(i);
        return std::move(plan_);
    }

private:
    std::string Target(const RecordFile& file) const { return record_.modFolder + "\\" + file.path; }

    void Conflict(const char* why, const RecordFile& file, const std::string& more = {}) {
        plan_.conflicts.push_back(more.empty() ? InstallText(why, file.path) : InstallText(why, {file.path, more}));
    }

    // The record's data file, checked against what the record says it holds.
    std::string Data(std::size_t index, const char* extension, const FileFingerprint& print) const {
        const std::string path = RecordDataPath(exeFolder_, record_.id, index, extension);
        FileFingerprint held;
        try {
            held = FingerprintOfFileLike(path, print);
        } catch (const Exception&) {
        }
        if (held != print) throw EJournalDamaged(InstallText(installtext::kRecordCopyDamaged, path));
        return ReadWholeFile(path);
    }

    // The id of a later install of the mod that made this file whole (created or replaced it) after this one.
    std::optional<std::string> LaterWholeFile(const RecordFile& file) const {
        const std::u16string key = JournalPathKey(file.path);
        for (const InstallRecord& record : later_) {
            for (const RecordFile& theirs : record.files) {
                const bool whole = theirs.change == RecordChange::Created || theirs.change == RecordChange::Replaced;
                if (whole && JournalPathKey(theirs.path) == key) return record.id;
            }
        }
        return std::nullopt;
    }

    void PlanFile(std::size_t index) {
        const RecordFile& file = record_.files[index];
        const std::string target = Target(file);
        switch (file.change) {
            case RecordChange::Created:
            case RecordChange::Replaced:
                return PlanWholeFile(index, file, target);
            case RecordChange::Appended:
            case RecordChange::LinesAdded:
                if (!FileExists(target)) return Conflict(installtext::kConflictMissing, file);
                if (file.change == RecordChange::Appended) return PlanBlock(index, file, ReadWholeFile(target));
                return PlanLines(index, file, ReadWholeFile(target));
        }
    }

    void PlanWholeFile(std::size_t index, const RecordFile& file, const std::string& target) {
        if (const std::optional<std::string> later = LaterWholeFile(file)) {
            return Conflict(installtext::kConflictLaterInstall, file, *later);
        }
        const FileFingerprint now = FingerprintOfFileLike(target, file.after);
        if (now != file.after) {
            // A file it created that is gone already needs nothing.
            if (file.change == RecordChange::Created && !now.exists) return;
            return Conflict(installtext::kConflictChanged, file);
        }
        if (file.change == RecordChange::Created) {
            plan_.changes.push_back({file.path, std::nullopt});
        } else {
            plan_.changes.push_back({file.path, Data(index, "bak", *file.earlier)});
        }
        plan_.read.push_back(now);
    }

    // The block is where it was written or, when installs before it were taken out since, nearer the start.
    void PlanBlock(std::size_t index, const RecordFile& file, std::string bytes) {
        const std::string block = Data(index, "add", *file.added);
        const std::size_t from = static_cast<std::size_t>(std::min<std::uint64_t>(file.where, bytes.size()));
        const std::size_t at = bytes.rfind(block, from);
        if (at == std::string::npos) return Conflict(installtext::kConflictBlockChanged, file);
        const FileFingerprint found = FingerprintOfBytes(bytes, kCurrentFingerprintHash);
        bytes.erase(at, block.size());
        plan_.changes.push_back({file.path, std::move(bytes)});
        plan_.read.push_back(found);
    }

    void PlanLines(std::size_t index, const RecordFile& file, const std::string& bytes) {
        const std::vector<std::u16string> added = AddedLinesOf(Data(index, "add", *file.added));
        const std::optional<std::u16string> text = UnicodeFileText(bytes);
        if (!text) return Conflict(installtext::kConflictLinesChanged, file);
        std::optional<std::u16string> left = WithoutLines(*text, added, file.where);
        if (!left) return Conflict(installtext::kConflictLinesChanged, file);
        plan_.read.push_back(FingerprintOfBytes(bytes, kCurrentFingerprintHash));
        if (file.earlier) {
            std::string earlier = Data(index, "bak", *file.earlier);
            if (UnicodeFileText(earlier).value_or(std::u16string()) == *left) {
                plan_.changes.push_back({file.path, std::move(earlier)});
                return;
            }
        }
        plan_.changes.push_back({file.path, UnicodeFileBytes(*left)});
    }

    const std::string& exeFolder_;
    const InstallRecord& record_;
    const std::vector<InstallRecord>& later_;
    UninstallPlan plan_;
};

void RefuseAfterUnfinishedChange(const std::string& exeFolder) {
    const std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    if (!journal || journal->state == JournalState::Complete) return;
    throw Exception(InstallText(
        journal->uninstall ? installtext::kUninstallAfterUnfinishedUninstall : installtext::kUninstallAfterUnfinished,
        {journal->unitTitle.empty() ? journal->unitType : journal->unitTitle,
         ModTitle(journal->modName, journal->modFolder), journal->date}));
}

// A name file whose line breaks the uninstalled install rewrote: the next install of the mod that added lines to it
// now stands where it stood, so its record takes on the earlier bytes the file goes back to once its lines go too.
void PassOnEarlierNameFile(const std::string& exeFolder, const InstallRecord& record,
                           const std::vector<InstallRecord>& later) {
    for (std::size_t i = 0; i < record.files.size(); ++i) {
        const RecordFile& file = record.files[i];
        if (file.change != RecordChange::LinesAdded || !file.earlier) continue;
        for (InstallRecord next : later) {
            const auto theirs = std::find_if(next.files.begin(), next.files.end(), [&](const RecordFile& f) {
                return f.change == RecordChange::LinesAdded && JournalPathKey(f.path) == JournalPathKey(file.path);
            });
            if (theirs == next.files.end()) continue;
            if (!theirs->earlier) {
                const std::size_t index = static_cast<std::size_t>(theirs - next.files.begin());
                const std::string copy = RecordDataPath(exeFolder, next.id, index, "bak");
                if (const int error = ReplacingFile::Copy(RecordDataPath(exeFolder, record.id, i, "bak"), copy)) {
                    throw EInOutError(error);
                }
                theirs->earlier = FingerprintOfFile(copy, next.hash);
                WriteRecord(exeFolder, next);
            }
            break;
        }
    }
}

void RemoveEmptyFolders(const InstallRecord& record, const History& history) {
    std::vector<std::string> folders = record.createdFolders;
    for (const InstallRecord& other : history.records) {
        if (other.state != RecordState::Installed && SameModFolder(other.modFolder, record.modFolder)) {
            folders.insert(folders.end(), other.createdFolders.begin(), other.createdFolders.end());
        }
    }
    // Deepest first: a folder's path is longer than its parent's.
    std::sort(folders.begin(), folders.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& folder : folders) RemoveEmptyFolder(record.modFolder + "\\" + folder);
}

void ChangeMod(const std::string& exeFolder, InstallRecord& record, const UninstallPlan& plan,
               const std::vector<InstallRecord>& later) {
    InstallJournal journal;
    journal.state = JournalState::Installing;
    journal.modName = record.modName;
    journal.modFolder = record.modFolder;
    journal.unitType = record.unitType;
    journal.unitTitle = record.unitTitle;
    journal.date = DateToStr();
    journal.historyId = record.id;
    journal.uninstall = true;
    for (const FileChange& change : plan.changes) journal.files.push_back({change.path, {}, std::nullopt});
    const std::string backupFolder = BackupFolderOf(exeFolder);
    // The uninstall replaces or removes each file whole and its journal goes at its end: the journal's copies may
    // share the files' bytes.
    WritingInFolder(backupFolder,
                    [&] { BeginJournal(journal, exeFolder, {}, JournalCopies::SharedWhereAllowed, plan.read); });
    try {
        // The journal holds a copy of every file: they may go on the disk together.
        ApplyFileChanges(record.modFolder, plan.changes);
        WritingInFolder(backupFolder, [&] {
            PassOnEarlierNameFile(exeFolder, record, later);
            record.state = RecordState::Uninstalled;
            WriteRecord(exeFolder, record);
        });
    } catch (...) {
        PutBackFailedChange(journal, exeFolder, installtext::kUninstallPutBack);
    }
    // Before the journal goes: a process cut short in between leaves the journal, whose put-back then gives the mod
    // back whole, not a mod without the unit and with its empty folders.
    RemoveEmptyFolders(record, ReadHistory(exeFolder));
    RemoveJournal(exeFolder);
}

}  // namespace

std::vector<InstallRecord> InstalledIntoMod(const History& history, const std::string& modFolder) {
    std::vector<InstallRecord> installed;
    for (auto record = history.records.rbegin(); record != history.records.rend(); ++record) {
        if (record->state == RecordState::Installed && SameModFolder(record->modFolder, modFolder)) {
            installed.push_back(*record);
        }
    }
    return installed;
}

std::vector<std::string> PruneHistory(const std::string& exeFolder) {
    const ProgramFolderLock lock(exeFolder, {});
    // The ids of the records that go are never given again.
    KeepLastRecordId(exeFolder);
    std::vector<std::string> removed;
    const History history = ReadHistory(exeFolder);
    for (auto record = history.records.rbegin(); record != history.records.rend(); ++record) {
        if (record->state == RecordState::Installed) continue;
        RemoveRecord(exeFolder, record->id);
        removed.push_back(record->id);
    }
    return removed;
}

std::uint64_t HistoryBytes(const std::string& exeFolder) {
    std::uint64_t bytes = 0;
    const std::string history = HistoryPath(exeFolder);
    for (const FolderEntry& record : ListFolder(history)) {
        if (!record.isFolder) continue;
        const std::string folder = JoinPath(history, record.name);
        for (const FolderEntry& file : ListFolder(folder)) {
            if (file.isFolder) continue;
            try {
                bytes += FileReadStream(JoinPath(folder, file.name)).Size();
            } catch (const Exception&) {
                // A file that cannot be opened is not counted.
            }
        }
    }
    return bytes;
}

UninstallOutcome UninstallRecord(const std::string& exeFolder, const std::string& id) {
    ProgramThenModLocks locks(exeFolder);
    UninstallOutcome outcome;
    outcome.record = ReadRecord(exeFolder, id);
    if (!outcome.record) return outcome;
    InstallRecord& record = *outcome.record;
    locks.TakeMod(record.modFolder,
                  InstallText(installtext::kHeldByUninstall, ModTitle(record.modName, record.modFolder)));
    if (record.state != RecordState::Installed) {
        outcome.result = UninstallResult::NotInstalled;
        return outcome;
    }
    RefuseAfterUnfinishedChange(exeFolder);
    if (const std::optional<std::string> other = OtherFolderChangingMod(record.modFolder, exeFolder)) {
        throw Exception(
            InstallText(installtext::kOtherFolderUnfinished, {ModTitle(record.modName, record.modFolder), *other}));
    }

    const History history = ReadHistory(exeFolder);
    std::vector<InstallRecord> later;
    for (InstallRecord& other : InstalledIntoMod(history, record.modFolder)) {
        const bool after = other.id.size() != id.size() ? other.id.size() > id.size() : other.id > id;
        if (after) later.push_back(std::move(other));
    }
    const UninstallPlan plan = Planner(exeFolder, record, later).Plan();
    if (!plan.conflicts.empty()) {
        outcome.result = UninstallResult::Conflicts;
        outcome.conflicts = plan.conflicts;
        return outcome;
    }
    ChangeMod(exeFolder, record, plan, later);
    outcome.result = UninstallResult::Uninstalled;
    return outcome;
}

}  // namespace morvex
