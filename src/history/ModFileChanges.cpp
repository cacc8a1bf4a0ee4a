#include "history/ModFileChanges.h"

#include <cstddef>
#include <memory>
#include <set>

#include "mod/WriteFailures.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingFile.h"
#include "platform/SystemError.h"

namespace morvex {

namespace {

// How many temporaries may stay open at once: beyond it the oldest is flushed early, which closes it.
constexpr std::size_t kMaxOpen = 16;

void Check(const std::string& target, int error) {
    if (error != 0) throw FileNotWritten(target, EInOutError(error));
}

}  // namespace

void ApplyFileChanges(const std::string& modFolder, const std::vector<FileChange>& changes) {
    const auto target = [&modFolder](const FileChange& change) { return modFolder + "\\" + change.path; };
    std::vector<std::unique_ptr<ReplacingFile>> files(changes.size());
    std::vector<std::size_t> open;  // of files, oldest first
    std::size_t flushed = 0;        // open before it are flushed
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].bytes) continue;
        const std::string& bytes = *changes[i].bytes;
        files[i] = std::make_unique<ReplacingFile>(target(changes[i]));
        Check(target(changes[i]), files[i]->Begin());
        Check(target(changes[i]), files[i]->Write(bytes.data(), bytes.size()));
        files[i]->StartFlush();
        open.push_back(i);
        if (open.size() - flushed > kMaxOpen) {
            Check(target(changes[open[flushed]]), files[open[flushed]]->Flush());
            ++flushed;
        }
    }
    for (; flushed < open.size(); ++flushed) Check(target(changes[open[flushed]]), files[open[flushed]]->Flush());

    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (files[i]) {
            Check(target(changes[i]), files[i]->Commit(false));
        } else if (!RemoveFile(target(changes[i])) && FileExists(target(changes[i]))) {
            throw FileNotWritten(target(changes[i]), EInOutError(syserr::LastError()));
        }
    }
    // Each folder once, after the last rename into it.
    std::set<std::string> synced;
    for (std::size_t i = changes.size(); i-- > 0;) {
        if (files[i] && synced.insert(files[i]->TargetFolder()).second) {
            Check(target(changes[i]), files[i]->SyncFolder());
        }
    }
}

}  // namespace morvex
