#pragma once
// One install as it goes through its stages: what it was asked, where its files are and what the stages have found
// so far. Each stage takes the run; none keeps anything of its own.

#include <string>
#include <string_view>

#include "install/InstallRequest.h"
#include "install/InstallSink.h"
#include "journal/FileFingerprint.h"
#include "mod/ModFiles.h"

namespace morvex {

class JournalKeeper;

struct InstallRun {
    InstallRun(InstallRequest request, InstallSink& sink);

    InstallRequest request;  // its unit entry lines as the preparation left them
    InstallSink& sink;
    std::string modRoot;               // the mod's folder and a "\"
    std::string unitType;              // from the unit entry's type line
    std::string dictName;              // from the unit entry's dictionary line; may be empty
    JournalKeeper* journal = nullptr;  // set once the journal is on the disk, before the first change

    std::string ModFile(std::string_view relative) const { return modRoot + std::string(relative); }
    std::string BackupFile(std::string_view name) const;  // in the Backup folder beside the program
    std::string TempFile(std::string_view name) const;    // in the temp folder the package was extracted into
    // Shows a fixed status text.
    void Status(const char* utf8) const;
    // Said by a stage before it changes or creates a file of the mod (relative): a file the journal does not list
    // could not be put back, so it is never touched.
    void Changing(const std::string& relative) const;
    // The same for a file of a batch of copies, which changes only when the batch is committed; BatchCommitting is
    // said just before that.
    void ChangingInBatch(const std::string& relative) const;
    void BatchCommitting() const;
    // Said by a stage that knows what it left in a file of the mod as it wrote it (a copy it watched): the journal
    // then need not read the file again. Any later change of the file makes it forgotten.
    void Left(const std::string& relative, const FileFingerprint& print) const;
    // The same for a text file the stage wrote whole (the unit list, the name file, the model file): its bytes are
    // kept for the history's record, which then need not read the file again either.
    void LeftText(const std::string& relative, std::string bytes) const;
};

}  // namespace morvex
