#pragma once
// A new version of a file in the making: its bytes go to a temporary file beside it, which takes the file's place in
// one rename once it is whole and on the disk. Until then the file stays exactly as it was, and every failure (and
// dropping the object uncommitted) removes the temporary. The one home of this rule for every write that replaces a
// file: one file on its own goes through here (Replace and Copy in one call, the steps for a file written in parts),
// several that go on the disk together through ReplacingFiles, which is made of these.
//
// Errors are Windows system error numbers, 0 for success, for every form alike: each caller turns a failure into its
// own message. After a failure the object is spent: further calls fail.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace morvex {

// Sees the bytes of a copy as they are written, block after block, from the first byte.
using CopiedBytes = std::function<void(const void* bytes, std::size_t count)>;

class ReplacingFile {
public:
    // Write: Begin, Write any number of times, Commit. Copy: Begin, CopyFrom, Commit; the fault seam sees a copy as
    // one operation, at its Commit. Link: a copy that shares the source's bytes (a second name for them, POSIX) where
    // the file system allows, and a copy elsewhere: only for a copy kept while its source is replaced or removed
    // whole, never written in place, since a change to either would be a change to both.
    enum class Purpose { Write, Copy, Link };
    // ToDisk: the bytes are on the disk before the rename, so that even a power cut leaves the old version or the
    // whole new one. Unsynced: only the rename's order is kept, for work files that are made again when lost.
    enum class Sync { ToDisk, Unsynced };

    // path is a program text.
    explicit ReplacingFile(std::string path, Purpose purpose = Purpose::Write, Sync sync = Sync::ToDisk);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The file replaced with exactly these bytes, in one call.
    static int Replace(const std::string& path, std::string_view bytes);
    // to replaced with a copy of from, an existing file, in one call; seen, when given, sees every byte written.
    static int Copy(const std::string& from, const std::string& to, const CopiedBytes& seen = {});

    const std::string& Path() const { return path_; }

    // Checks that the file may be replaced (not a folder, not read-only, not held by another program where the system
    // can tell) and creates the temporary.
    int Begin();
    int Write(const void* bytes, std::size_t count);
    // The temporary becomes a copy of source, an existing file; seen, when given, sees each block once written.
    int CopyFrom(const std::string& source, const CopiedBytes& seen = {});
    // Asks the system to begin putting what the temporary holds on the disk, and returns without waiting: a Flush
    // later then waits only for what is left. Nothing where the system has no such request, or for Sync::Unsynced.
    void StartFlush();
    // Closes the temporary once its flush was started, to be waited for by Flush, which opens it again: what a batch
    // of more files than may stay open does with its oldest, so that every flush still comes at the end, together
    // (POSIX). Windows, which would have to open it again for writing, flushes it here.
    int Park();
    // Puts the temporary on the disk (Sync::ToDisk) and closes it.
    int Flush();
    bool Flushed() const { return state_ == State::Flushed; }
    // Flushes when not yet done, then renames the temporary over the file; with Sync::ToDisk the folder is then put
    // on the disk too (POSIX), unless syncFolder is false: the caller syncs it with SyncFolder after several renames.
    int Commit(bool syncFolder = true);
    // Puts on the disk the folder the file was renamed into: a rename lasts a power cut only once it is (POSIX).
    int SyncFolder();
    // The folder the file is renamed into, in the system's form: a link's target's folder for a link.
    std::string TargetFolder() const;

    // Removes the temporaries that replacing writes of path left behind when their process ended before it could (a
    // crash, a power cut). On Windows a temporary's name does not tell its file, so every temporary of ours in the
    // folder goes. Never throws; false when a leftover could not be removed (syserr::LastError() says why).
    static bool RemoveLeftovers(const std::string& path);

private:
    int Fail(int error);

    // The system's part, per platform. Discard closes and removes the temporary, whatever state it is in.
    int BeginNative();
    int WriteNative(const void* bytes, std::size_t count);
    int CopyNative(const std::string& source, const std::function<void(const void*, std::size_t)>& seen);
    int LinkNative(const std::string& source, const std::function<void(const void*, std::size_t)>& seen);
    void StartFlushNative();
    // Closes the handle, or flushes the temporary where it cannot be opened again for its flush (flushed says which).
    int ParkNative(bool* flushed);
    // Puts the temporary on the disk and closes its handle; opens it again first when it was parked.
    int FlushNative();
    int MoveNative();
    int SyncFolderNative();
    void DiscardNative();

    enum class State { Fresh, Open, Parked, Flushed, Committed, Failed };

    std::string path_;
    Purpose purpose_;
    Sync sync_;
    State state_ = State::Fresh;
    std::string target_;     // path_ in the system's form; for a link, the file it points to
    std::string temporary_;  // empty while there is none
    std::intptr_t handle_ = -1;
    // POSIX: the old file's permissions, which its new version keeps. Windows: a copy's attributes, read-only among
    // them, set back once it is flushed.
    std::uint32_t keptMode_ = 0;
    bool keepMode_ = false;
    bool direct_ = false;  // Windows: a copy whose temporary's name would not fit goes straight onto the file
};

}  // namespace morvex
