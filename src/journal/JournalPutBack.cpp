#include "journal/JournalPutBack.h"

#include <exception>
#include <optional>

#include "history/InstallRecord.h"
#include "install/InstallRun.h"
#include "install/InstallTexts.h"
#include "install/ModFileKinds.h"
#include "journal/PutBackFailure.h"
#include "mod/WriteFailures.h"
#include "platform/Errors.h"
#include "platform/FileCut.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/PathKind.h"
#include "platform/Paths.h"
#include "platform/ReplacingFile.h"
#include "platform/SystemError.h"

namespace morvex {

namespace {

std::string ModFile(const InstallJournal& journal, const std::string& relative) {
    return journal.modFolder + "\\" + relative;
}

// What the put-back does with one file, decided for every file before the first is touched.
struct PutBackStep {
    enum class Kind { Leave, CopyBack, CutBack, Remove, Rewrite } kind = Kind::Leave;
    std::string bytes;  // Rewrite: the file without the text the install added
};

bool IsAppendedTo(const JournalFile& file) {
    const std::u16string key = JournalPathKey(file.path);
    return key == JournalPathKey(kUnitListFile) || key == JournalPathKey(kModelFile) ||
           key == JournalPathKey(kNameFile);
}

// A file an install that stopped was appending to in place, that still begins with exactly the bytes it held before
// (those of its journal copy): cutting it back to that size gives it back those bytes without writing them again, and
// needs no room on the disk, where a copy back needs room for a whole temporary.
bool CanCutBack(const InstallJournal& journal, std::size_t index, const std::string& exeFolder) {
    const JournalFile& file = journal.files[index];
    if (journal.uninstall || journal.state != JournalState::Installing) return false;
    if (!file.before.exists || !IsAppendedTo(file)) return false;
    const std::string target = ModFile(journal, file.path);
    const PathInfo info = InfoOfPath(target);
    if (info.kind != PathKind::Regular || info.size <= file.before.size || info.size > kMaxModTextBytes) return false;
    // A file that cannot be read here is left to the copy back, which says why it fails.
    try {
        const std::string copy = ReadWholeFile(JournalCopyPath(exeFolder, index));
        if (copy.size() != file.before.size || FingerprintOfBytes(copy, file.before.kind) != file.before) return false;
        const std::string now = ReadWholeFile(target);
        return now.size() > copy.size() && now.compare(0, copy.size(), copy) == 0;
    } catch (const Exception&) {
        return false;
    }
}

// The file begins with what the install left, which itself begins with what it held before: the text the install
// appended is the bytes between the two, taken out by their place; what came after them (another install's entry, a
// hand edit) stays. Nothing when the file is not of that shape.
std::optional<std::string> WithoutAppended(const InstallJournal& journal, std::size_t index,
                                           const std::string& exeFolder) {
    const JournalFile& file = journal.files[index];
    const FileFingerprint& after = *file.after;
    // Only the text files the install appends to; and never one larger than the install would have read.
    const std::u16string key = JournalPathKey(file.path);
    if (key != JournalPathKey(kUnitListFile) && key != JournalPathKey(kNameFile) && key != JournalPathKey(kModelFile))
        return std::nullopt;
    if (!after.exists || after.size < file.before.size) return std::nullopt;
    const PathInfo info = InfoOfPath(ModFile(journal, file.path));
    if (info.kind != PathKind::Regular || info.size > kMaxModTextBytes) return std::nullopt;
    const std::string now = ReadWholeFile(ModFile(journal, file.path));
    if (now.size() < after.size || FingerprintOfBytes(std::string_view(now).substr(0, after.size), after.kind) != after)
        return std::nullopt;
    const std::string before = file.before.exists ? ReadWholeFile(JournalCopyPath(exeFolder, index)) : std::string();
    if (before.size() != file.before.size || now.compare(0, before.size(), before) != 0) return std::nullopt;
    return before + now.substr(static_cast<std::size_t>(after.size));
}

// How a file gets all its pre-install bytes back.
PutBackStep::Kind WholeBack(const InstallJournal& journal, std::size_t index, const std::string& exeFolder) {
    if (!journal.files[index].before.exists) return PutBackStep::Kind::Remove;
    return CanCutBack(journal, index, exeFolder) ? PutBackStep::Kind::CutBack : PutBackStep::Kind::CopyBack;
}

PutBackStep DecideFile(const InstallJournal& journal, std::size_t index, const std::string& exeFolder, bool force) {
    const JournalFile& file = journal.files[index];
    const std::string target = ModFile(journal, file.path);
    const FileFingerprint now = FingerprintOfFileLike(target, file.before);
    if (now == file.before) return {};
    const PutBackStep back{WholeBack(journal, index, exeFolder), {}};
    // An install that notes its progress says which files it came to and what it left in them; a journal that does
    // not is put back whole, as it always was.
    const bool careful = !force && journal.notesProgress && journal.state == JournalState::Installing;
    if (!careful) return back;
    // A file the install never came to is someone else's: it stays as it is.
    if (!file.reached) return {};
    // Its new bytes unknown, the install was changing it when it stopped: what is there is its own.
    if (!file.after || FingerprintOfFileLike(target, *file.after) == *file.after) return back;
    if (std::optional<std::string> rest = WithoutAppended(journal, index, exeFolder)) {
        return {PutBackStep::Kind::Rewrite, std::move(*rest)};
    }
    throw EJournalChangedSince(InstallText(installtext::kChangedSinceUnfinished,
                                           {target, file.before.exists ? JournalCopyPath(exeFolder, index) : "-"}));
}

void PutBackFile(const InstallJournal& journal, std::size_t index, const std::string& exeFolder,
                 const PutBackStep& step) {
    const JournalFile& file = journal.files[index];
    const std::string target = ModFile(journal, file.path);
    if (!ReplacingFile::RemoveLeftovers(target)) {
        throw Exception(
            InstallText(installtext::kLeftoverNotRemoved, {target, EInOutError(syserr::LastError()).Message()}));
    }
    switch (step.kind) {
        case PutBackStep::Kind::Leave:
            return;
        case PutBackStep::Kind::Remove:
            if (!RemoveFile(target) && FileExists(target)) {
                throw FileNotWritten(target, EInOutError(syserr::LastError()));
            }
            return;
        case PutBackStep::Kind::CutBack:
            if (const int error = CutFileTo(target, file.before.size)) throw FileNotWritten(target, EInOutError(error));
            return;
        case PutBackStep::Kind::CopyBack:
            // An uninstall cut short may have taken the file's folder away already.
            if (!ForceDirectories(FolderOf(target))) {
                throw FolderNotWritten(FolderOf(target), EInOutError(syserr::LastError()));
            }
            if (const int error = ReplacingFile::Copy(JournalCopyPath(exeFolder, index), target)) {
                throw FileNotWritten(target, EInOutError(error));
            }
            return;
        case PutBackStep::Kind::Rewrite:
            WritingFile(target, [&] {
                if (const int error = ReplacingFile::Replace(target, step.bytes)) throw EInOutError(error);
            });
            return;
    }
}

std::string MessageOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return {};
}

}  // namespace

void PutBackFailedChange(const InstallJournal& journal, const std::string& exeFolder, const char* putBackText) {
    const std::string failure = MessageOf(std::current_exception());
    try {
        CheckJournalCopies(journal, exeFolder);
        PutBackFromJournal(journal, exeFolder);
        NoteRecordOfPutBack(journal, exeFolder);
        RemoveJournal(exeFolder);
    } catch (...) {
        const std::string why = MessageOf(std::current_exception());
        throw EInstallPutBack(failure, false, failure + "\r\n" + InstallText(installtext::kModNotPutBack, why));
    }
    throw EInstallPutBack(failure, true, failure + "\r\n" + InstallText(putBackText));
}

void CheckJournalCopies(const InstallJournal& journal, const std::string& exeFolder) {
    for (std::size_t i = 0; i < journal.files.size(); ++i) {
        const JournalFile& file = journal.files[i];
        if (!file.before.exists) continue;
        const std::string copy = JournalCopyPath(exeFolder, i);
        FileFingerprint held;
        try {
            held = FingerprintOfFileLike(copy, file.before);
        } catch (const Exception&) {
            held = {};
        }
        if (held != file.before) {
            throw EJournalDamaged(InstallText(installtext::kJournalCopyDamaged, {ModFile(journal, file.path), copy}));
        }
    }
}

void PutBackFromJournal(const InstallJournal& journal, const std::string& exeFolder, bool force) {
    // A file that changed since, in a way the put-back cannot undo alone, stops it before anything changes.
    std::vector<PutBackStep> steps;
    for (std::size_t i = 0; i < journal.files.size(); ++i) steps.push_back(DecideFile(journal, i, exeFolder, force));
    std::exception_ptr first;
    // The cuts first: they need no room on the disk and free what an append cut short took, which a copy back of
    // another file may need on a full disk.
    for (const bool cuts : {true, false}) {
        for (std::size_t i = 0; i < journal.files.size(); ++i) {
            if ((steps[i].kind == PutBackStep::Kind::CutBack) != cuts) continue;
            try {
                PutBackFile(journal, i, exeFolder, steps[i]);
            } catch (const Exception&) {
                if (!first) first = std::current_exception();
            }
        }
    }
    // Deepest first; a folder that holds something of someone else's stays, an empty one that stays is a failure.
    for (auto folder = journal.createdFolders.rbegin(); folder != journal.createdFolders.rend(); ++folder) {
        const std::string path = ModFile(journal, *folder);
        if (RemoveEmptyFolder(path) || !DirectoryExists(path) || !ListFolder(path).empty()) continue;
        const int error = syserr::LastError();
        if (!first) {
            first = std::make_exception_ptr(
                Exception(InstallText(installtext::kFolderNotRemoved, {path, EInOutError(error).Message()})));
        }
    }
    if (first) std::rethrow_exception(first);
}

void NoteRecordOfPutBack(const InstallJournal& journal, const std::string& exeFolder) {
    if (journal.historyId.empty()) return;
    if (journal.uninstall) {
        SetRecordState(exeFolder, journal.historyId, RecordState::Installed);
    } else if (ReadRecord(exeFolder, journal.historyId)) {
        SetRecordState(exeFolder, journal.historyId, RecordState::PutBack);
    } else {
        RemoveRecord(exeFolder, journal.historyId);
    }
}

std::vector<std::string> FilesChangedSince(const InstallJournal& journal) {
    std::vector<std::string> changed;
    if (journal.state != JournalState::Complete) return changed;
    for (const JournalFile& file : journal.files) {
        const FileFingerprint now = FingerprintOfFile(ModFile(journal, file.path), journal.hash);
        if (now != file.before && (!file.after || now != *file.after)) changed.push_back(file.path);
    }
    return changed;
}

}  // namespace morvex
