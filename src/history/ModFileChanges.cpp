#include "history/ModFileChanges.h"

#include "mod/WriteFailures.h"
#include "platform/Errors.h"
#include "platform/ReplacingFiles.h"

namespace morvex {

void ApplyFileChanges(const std::string& modFolder, const std::vector<FileChange>& changes) {
    ReplacingFiles batch;
    const auto failed = [&batch](int error) { return FileNotWritten(batch.FailedPath(), EInOutError(error)); };
    for (const FileChange& change : changes) {
        const std::string target = modFolder + "\\" + change.path;
        const int error = change.bytes ? batch.Write(target, *change.bytes) : batch.Remove(target);
        if (error != 0) throw failed(error);
    }
    if (const int error = batch.Commit()) throw failed(error);
}

}  // namespace morvex
