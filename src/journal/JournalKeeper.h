#pragma once
// The running install's side of its journal (journal/InstallJournal.h). Made after the unit list's backup copy and
// before the unit list changes: it copies every file of the plan that exists and puts the journal on the disk. The
// stages then say each file before they change it (InstallRun::Changing). After the last change the journal is marked
// complete; on a failure before that, every file is put back.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "history/InstallRecording.h"
#include "install/InstallRun.h"
#include "journal/InstallJournal.h"

namespace morvex {

class JournalKeeper {
public:
    // Lets an earlier complete journal go, makes the pre-install copies and writes the journal. A copy or the journal
    // that cannot be made stops the install with a message that names the Backup folder and gives the system's
    // ("I/O error 112", ...): nothing of the mod has changed yet.
    // The copies alongside are made in the same batch as the journal's own, before them.
    explicit JournalKeeper(const InstallRun& run, const std::vector<AlongsideFile>& alongside = {});

    // Whether the journal lists a file about to change; what was noted of it is forgotten. The journal then notes
    // that the install came to it, and what it left in the file it changed before; unless batched, it is written at
    // once, before the change. A batch's files are written by BatchCommitting.
    bool Changing(const std::string& relative, bool batched = false);
    // Before a batch of copies is renamed into place: the journal notes what each will hold.
    void BatchCommitting();
    // What a stage left in a listed file, known as it wrote it: marking the journal complete then reads it no more.
    void NoteLeft(const std::string& relative, const FileFingerprint& print);
    // The same for a text file a stage wrote whole, with the bytes it left, which the record takes on.
    void NoteLeftText(const std::string& relative, std::string bytes);

    // After the last change: notes what the install left in each file and marks the journal complete.
    void MarkComplete();

    // Called in the handler of a failure after the journal was made: puts every file back and raises EInstallPutBack
    // with the failure's message and the line that says how the put-back went.
    [[noreturn]] void PutBackAndRethrow();

private:
    // What the install left in the files it was changing, which it has now left.
    void SettleInFlight();
    // Puts on the disk what changed in the journal since it was last written there, appended to it; a failure names
    // the Backup folder.
    void Write();

    const InstallRun& run_;
    InstallJournal journal_;
    InstallJournal written_;  // the journal as the disk holds it
    std::set<std::u16string> listed_;
    std::map<std::u16string, FileFingerprint> left_;
    std::map<std::u16string, HeldText> leftText_;  // of the files in left_ noted with their bytes
    std::map<std::u16string, std::size_t> index_;  // of journal_.files
    std::vector<std::size_t> inFlight_;
};

}  // namespace morvex
