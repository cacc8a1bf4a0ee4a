#pragma once
// Locks between processes, held with the operating system's own locks: the system lets go of them when the process
// that holds one ends, however it ends, so a crash never leaves a lock behind. They are taken on a lock file (created
// when missing and never removed, so that no two processes ever lock two different files of one name) or on a folder,
// which adds nothing to it: on POSIX the folder itself is locked; on Windows, where a lock on the folder would keep
// others from listing it, a lock file in the system's temp folder named after the folder's final path.
//
// A lock file can also say who holds it: the holder writes a short note into it, and a process that finds the lock
// taken reads the note to say what it waits for.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace morvex {

class FileLock {
public:
    enum class Kind {
        LockFile,  // the file at the path, created when missing
        Folder,    // the existing folder at the path
    };

    // Tries until wait has passed. Null when it could not be taken: *error is syserr::kSharingViolation while another
    // process holds it, or the system's number when it cannot be opened at all (3 for a missing folder, ...).
    static std::unique_ptr<FileLock> Take(Kind kind, const std::string& path, std::chrono::milliseconds wait,
                                          int* error);

    // Lets go.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // A lock file's note: replaces what the file says. Best effort: a note that cannot be written only makes a waiting
    // process's message vaguer.
    void SetNote(const std::string& note);

private:
    // Once, without waiting; the platform's part.
    static std::unique_ptr<FileLock> TryTake(Kind kind, const std::string& path, int* error);

    explicit FileLock(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_;
};

// What the holder of the lock file at path wrote; "" when there is nothing to read. Never throws.
std::string ReadLockNote(const std::string& path);

}  // namespace morvex

namespace morvex {

// A note is a line or two; a longer file is not one of ours, and is not read.
inline constexpr std::size_t kMaxLockNoteBytes = 4096;

}  // namespace morvex
