#include "install/InstallRun.h"

#include "install/InstallTexts.h"
#include "journal/JournalKeeper.h"
#include "platform/Errors.h"
#include "settings/ProgramFolders.h"

namespace morvex {

// Reads the member request, as request_ has been moved from by then; request must stay declared
// before modRoot.
InstallRun::InstallRun(InstallRequest request_, InstallSink& sink_)
    : request(std::move(request_)), sink(sink_), modRoot(request.modFolder + "\\") {}

std::string InstallRun::BackupFile(std::string_view name) const {
    return BackupFolderOf(request.exeFolder) + std::string(name);
}

std::string InstallRun::TempFile(std::string_view name) const {
    return TempFolderOf(request.exeFolder) + std::string(name);
}

void InstallRun::Status(const char* utf8) const {
    sink.ShowStatus(InstallText(utf8));
}

// A null journal throws just as an unlisted file does, so call this before touching the file.
void InstallRun::Changing(const std::string& relative) const {
    if (journal == nullptr || !journal->Changing(relative)) {
        throw Exception("Install: " + relative + " is changed without being in the journal");
    }
}

void InstallRun::ChangingInBatch(const std::string& relative) const {
    if (journal == nullptr || !journal->Changing(relative, true)) {
        throw Exception("Install: " + relative + " is changed without being in the journal");
    }
}

void InstallRun::BatchCommitting() const {
    if (journal != nullptr) journal->BatchCommitting();
}

void InstallRun::Left(const std::string& relative, const FileFingerprint& print) const {
    if (journal != nullptr) journal->NoteLeft(relative, print);
}

void InstallRun::LeftText(const std::string& relative, std::string bytes) const {
    if (journal != nullptr) journal->NoteLeftText(relative, std::move(bytes));
}

}  // namespace morvex
