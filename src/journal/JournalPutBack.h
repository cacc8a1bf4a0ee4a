#pragma once
// Putting a mod back from its install journal: every file the journal lists gets its pre-install bytes again (or
// goes, when it did not exist), the folders the install made go when they are empty, and so do the temporaries a
// replacing write cut short left beside the files. What is already back is left alone, so a put-back that was itself
// cut short is finished by running it again.

#include <string>
#include <vector>

#include "journal/InstallJournal.h"

namespace morvex {

// Every pre-install copy is there and holds what the journal says it does. EJournalDamaged otherwise, naming the
// file and its copy. Reads only.
void CheckJournalCopies(const InstallJournal& journal, const std::string& exeFolder);

// A file of an unfinished install that changed since in a way the put-back cannot undo alone: nothing was put back.
class EJournalChangedSince : public Exception {
public:
    using Exception::Exception;
};

// Puts every file back; tries them all even when one fails, then raises the first failure (naming the file, with the
// system's words as the cause: "I/O error 32" while the game holds the file, ...). Check the copies first.
//
// Of an unfinished install that noted its progress, each file is looked at first, unless forced: one the install
// never came to stays as it is; one in a state the install could have left (as before, as it left it, or changed
// while it stopped) is put back; one changed since loses only the text the install appended, found in its place,
// and when that cannot be found, EJournalChangedSince names the file before anything is changed. A file such an install
// was appending to (the unit list, the model file) that still begins with exactly its pre-install bytes is cut back to
// them in place, before any file is copied back: that needs no room on the disk.
void PutBackFromJournal(const InstallJournal& journal, const std::string& exeFolder, bool force = false);

// After a put-back from the journal, before it is removed: the history's record of its work tells what the mod now
// holds. The record of an install put back says so (a record it had no time to finish goes); the record of an
// uninstall put back is installed again. EInOutError when the record cannot be written: the journal then stays.
void NoteRecordOfPutBack(const InstallJournal& journal, const std::string& exeFolder);

// Called in the handler of a failure after the journal of a change was made: puts every file back and raises
// EInstallPutBack with the failure's message and a line that says how the put-back went (putBackText when it worked).
[[noreturn]] void PutBackFailedChange(const InstallJournal& journal, const std::string& exeFolder,
                                      const char* putBackText);

// Of a complete journal: the files whose bytes are now neither what the install left nor what they held before it.
std::vector<std::string> FilesChangedSince(const InstallJournal& journal);

}  // namespace morvex
