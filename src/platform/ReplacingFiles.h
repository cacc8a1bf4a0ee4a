#pragma once
// Several files replaced as one step, each through its own ReplacingFile. Every new version is written whole into its
// temporary as it comes, and the system is asked at once to begin putting it on the disk; only when all are written
// are they flushed, then renamed over their files in the order they came. The disk thus writes one file while the
// next is made, instead of the program waiting for each in turn; and a failure before the renames leaves every file
// as it was (but on Windows a file whose path leaves no room for a temporary's name, which ReplacingFile copies onto
// at once).
//
// A file replaced on its own needs no batch: ReplacingFile is that form, and this is made of it. Errors are Windows
// system error numbers, 0 for success, as there. After a failure the object is spent: further calls fail, and the
// temporaries not yet renamed are gone.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/ReplacingFile.h"

namespace morvex {

class ReplacingFiles {
public:
    ReplacingFiles() = default;
    ~ReplacingFiles();
    ReplacingFiles(const ReplacingFiles&) = delete;
    ReplacingFiles& operator=(const ReplacingFiles&) = delete;

    // The next file: its new version becomes a copy of from, an existing file; seen, when given, sees every byte of it
    // as it is written. A file already in the batch (letter case aside) is first replaced with what came before, so
    // that the later copy lands on it as it would one copy after the other.
    int Copy(const std::string& from, const std::string& to, const CopiedBytes& seen = {});
    // The same, sharing from's bytes where the system allows (ReplacingFile::Purpose::Link, with its rule).
    int Link(const std::string& from, const std::string& to, const CopiedBytes& seen = {});
    // The next file: its new version is exactly these bytes. A file already in the batch is handled as by Copy.
    int Write(const std::string& to, std::string_view bytes);
    // The next step: the file goes, at its turn among the renames. A file that is not there is no failure.
    int Remove(const std::string& path);
    // The renames of the steps added after this wait until those before it, and their folders, are on the disk
    // (POSIX; a Windows rename is written through at once): a file that names others, such as a journal naming its
    // copies, is flushed with them but never outlasts them in a power cut.
    void Barrier();
    // Flushes every temporary, then renames each over its file (or removes it) in order, each folder put on the disk
    // once after the last rename into it before the next barrier. A failure stops there: the files renamed before it
    // are replaced, the others stay as they were.
    int Commit();
    // The file whose step failed, for the caller's message: empty until a failure.
    const std::string& FailedPath() const { return failedPath_; }

    // How many temporaries may stay open at once: beyond it the oldest is closed early (ReplacingFile::Park), and
    // opened again for its flush at the end, with the others (POSIX; Windows flushes it at once). Room for a unit of
    // every faction the game has (three files each) with the model, so that a real unit needs no such reopening; far
    // below the open files a process may hold (1024 by default on Linux). A flush on its own, amid the copies, would
    // cost a commit of the file system's journal each (ext4), where the flushes that come together share one.
    static constexpr std::size_t kMaxOpen = 128;

private:
    int Fail(int error, const std::string& path);
    int CopyAs(ReplacingFile::Purpose purpose, const std::string& from, const std::string& to, const CopiedBytes& seen);
    // Makes way for to when the batch already holds it (Copy), then adds the step for path: file once it stands
    // whole in its temporary, or none for a removal.
    int MakeWayFor(const std::string& to);
    int Add(std::unique_ptr<ReplacingFile> file, const std::string& path);
    // Renames the steps from begin to end in order, then puts each folder they were renamed into on the disk once.
    int CommitSteps(std::size_t begin, std::size_t end);

    // The steps in order: a file's new version, or none where the file at the same place in paths_ goes.
    std::vector<std::unique_ptr<ReplacingFile>> files_;
    std::vector<std::string> paths_;
    std::unordered_set<std::u16string> keys_;  // of paths_ (FileNameKey)
    std::vector<std::size_t> barriers_;  // the first step after each barrier, in order
    std::string failedPath_;
    std::size_t closed_ = 0;  // files_ before it are closed: parked, or flushed
    bool failed_ = false;
};

}  // namespace morvex
