/*
 * Undoes a change to a mod from its journal and the copies made before it. The handler of a failed
 * change and the restores in ModRestore.cpp keep the same order: CheckJournalCopies,
 * PutBackFromJournal, NoteRecordOfPutBack, RemoveJournal. The journal goes last, so a failure in
 * an earlier step leaves it for another attempt. A file's index in journal.files also picks its
 * copy, so that list must keep its order.
 */
#include "install/JournalPutBack.h"

#include <exception>

#include "install/InsertUnit.h"
#include "install/InstallRecord.h"
#include "install/InstallTexts.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingFile.h"
#include "platform/SystemError.h"

namespace morvex {

namespace {

std::string ModFile(const InstallJournal& journal, const std::string& relative) {
    return journal.modFolder + "\\" + relative;
}

void PutBackFile(const InstallJournal& journal, std::size_t index, const std::string& exeFolder) {
    const JournalFile& file = journal.files[index];
    const std::string target = ModFile(journal, file.path);
    ReplacingFile::RemoveLeftovers(target);
    // A file that already matches is not written again, which lets a second run pass over what the
    // first one finished.
    if (FingerprintOfFileLike(target, file.before) == file.before) return;
    if (!file.before.exists) {
        // A removal that fails matters only while the file is still there.
        if (!RemoveFile(target) && FileExists(target)) throw EInOutError(syserr::LastError());
        return;
    }
    if (!CopyFileReplacing(JournalCopyPath(exeFolder, index), target)) throw EInOutError(syserr::LastError());
}

// Rethrows the failure to find its type; one that is neither an Exception nor a std::exception
// gives an empty message. The pointer must not be null, so PutBackFailedChange has to be called
// inside a handler.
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
    // Taken before the put-back starts, because a failure of the put-back becomes the current
    // exception in the catch below.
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
            // An unreadable copy goes on to the comparison with a default fingerprint, so it is
            // reported like a copy with the wrong bytes.
            held = {};
        }
        if (held != file.before) {
            throw EJournalDamaged(InstallText(installtext::kJournalCopyDamaged, {ModFile(journal, file.path), copy}));
        }
    }
}

void PutBackFromJournal(const InstallJournal& journal, const std::string& exeFolder) {
    std::exception_ptr first;
    for (std::size_t i = 0; i < journal.files.size(); ++i) {
        try {
            PutBackFile(journal, i, exeFolder);
        } catch (const Exception&) {
            if (!first) first = std::current_exception();
        }
    }
    // Deepest first; a folder that holds something of someone else's stays.
    for (auto folder = journal.createdFolders.rbegin(); folder != journal.createdFolders.rend(); ++folder) {
        RemoveEmptyFolder(ModFile(journal, *folder));
    }
    // Raised only after the other files and the folders were tried. The callers then reach neither
    // the record nor RemoveJournal.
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
        // With A before the install and B after it, a file now holding A or B is unchanged and one
        // holding C is listed. Without a noted after, anything but A is listed.
        if (now != file.before && (!file.after || now != *file.after)) changed.push_back(file.path);
    }
    return changed;
}

}  // namespace morvex
