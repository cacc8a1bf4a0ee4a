#include "platform/ReplacingFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/FolderListings.h"
#include "platform/posix/NativePath.h"

namespace morvex {

namespace {

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "<file>.~<process>-<count>", as BeginNative names a temporary.
bool IsTemporaryOf(std::string_view name, std::string_view file) {
    if (name.size() <= file.size() + 2 || name.substr(0, file.size()) != file) return false;
    std::string_view rest = name.substr(file.size());
    if (rest.substr(0, 2) != ".~") return false;
    rest.remove_prefix(2);
    const std::size_t dash = rest.find('-');
    return dash != std::string_view::npos && AllDigits(rest.substr(0, dash)) && AllDigits(rest.substr(dash + 1));
}

// Asks the system to begin writing these bytes of the file to the disk, without waiting; count 0 means to the end.
// Linux starts at once; elsewhere the flush does it all.
void StartWriting(int fd, off_t from, off_t count) {
#ifdef __linux__
    sync_file_range(fd, from, count, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd, (void)from, (void)count;
#endif
}

// A link is written through: the file it points to gets the new version, beside itself, and the link stays (mod
// managers deploy mods as links into their own store). The path itself for anything else; an error when the link
// leads nowhere (a dangling link, a loop).
int ResolveLink(std::string& target) {
    struct stat link {};
    if (lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return 0;
    char* resolved = realpath(target.c_str(), nullptr);
    if (resolved == nullptr) return syserr::LastError(target);
    target = resolved;
    free(resolved);
    return 0;
}

std::string NativeFolderOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
}

// "<file>.~<process>-<count>": a name no other temporary of this process has had.
std::string TemporaryName(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    return target + ".~" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

// A large copy is sent on to the disk piece by piece as it is written, so that the disk is busy while the rest is
// copied and its flush waits only for the last piece.
constexpr off_t kStartWritingEvery = off_t{4} << 20;

}  // namespace

int ReplacingFile::BeginNative() {
    // The lookup's own look at the path tells most often what is there: a file or folder as written, or nothing.
    struct stat old {};
    bool written = false, nothing = false;
    target_ = posix::ToNativePath(path_, old, written, &nothing);
    bool existed = false;
    if (written && !S_ISLNK(old.st_mode)) {
        existed = true;
    } else if (!nothing) {
        if (const int error = ResolveLink(target_)) return error;
        existed = stat(target_.c_str(), &old) == 0;
    }
    if (existed && S_ISDIR(old.st_mode)) return syserr::kAccessDenied;
    // As on Windows, a file that may not be written may not be replaced either.
    if (existed && access(target_.c_str(), W_OK) != 0) return syserr::LastError(target_);
    keepMode_ = existed;
    keptMode_ = old.st_mode & 07777;

    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryName(target_);
        posix::FolderUpdate update(name);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            update.Done({posix::NameIn(name)}, {});
            handle_ = fd;
            temporary_ = name;
            return 0;
        }
        if (errno != EEXIST) break;
    }
    return syserr::LastError(target_);
}

int ReplacingFile::WriteNative(const void* bytes, std::size_t count) {
    return posix::WriteAll(Descriptor(handle_), bytes, count) ? 0 : syserr::LastError(target_);
}

int ReplacingFile::CopyNative(const std::string& source, const std::function<void(const void*, std::size_t)>& seen) {
    const int from = ::open(ToNativePath(source).c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return syserr::LastError(ToNativePath(source));
    struct stat info {};
    if (fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(from);
        return syserr::kAccessDenied;
    }
    int error = 0;
    // Blocks of up to 1 MiB, no larger than the file: most copies are of small files. The block is not set to zero
    // first, as each read fills what is then used of it.
    const auto blockSize = static_cast<std::size_t>(std::clamp<off_t>(info.st_size, 1, off_t{1} << 20));
    const std::unique_ptr<char[]> block(new char[blockSize]);
    off_t written = 0, started = 0;
    for (;;) {
        const ssize_t got = ::read(from, block.get(), blockSize);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = syserr::LastError();
            break;
        }
        if (got == 0) break;
        if (!posix::WriteAll(Descriptor(handle_), block.get(), static_cast<std::size_t>(got))) {
            error = syserr::LastError(target_);
            break;
        }
        if (seen) seen(block.get(), static_cast<std::size_t>(got));
        written += got;
        if (sync_ == Sync::ToDisk && written - started >= kStartWritingEvery) {
            StartWriting(Descriptor(handle_), started, written - started);
            started = written;
        }
    }
    ::close(from);
    return error;
}

int ReplacingFile::LinkNative(const std::string& source, const std::function<void(const void*, std::size_t)>& seen) {
    std::string from = ToNativePath(source);
    struct stat info {};
    if (ResolveLink(from) != 0 || stat(from.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return CopyNative(source, seen);
    }
    // A second name for the source's bytes, beside the empty temporary Begin made: another folder's file system, or
    // one without links, takes the copy instead.
    std::string name;
    for (int attempt = 0; attempt < 100 && name.empty(); ++attempt) {
        const std::string candidate = TemporaryName(target_);
        posix::FolderUpdate update(candidate);
        if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, candidate.c_str(), 0) == 0) {
            update.Done({posix::NameIn(candidate)}, {});
            name = candidate;
        } else if (errno != EEXIST) {
            return CopyNative(source, seen);
        }
    }
    if (name.empty()) return CopyNative(source, seen);
    const int bytes = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (bytes < 0) {
        const int error = syserr::LastError(target_);
        posix::FolderUpdate update(name);
        if (unlink(name.c_str()) == 0) update.Done({}, {posix::NameIn(name)});
        return error;
    }
    DiscardNative();
    handle_ = bytes;
    temporary_ = name;
    // The bytes are the source's own: their permissions stay its.
    keepMode_ = false;
    if (!seen) return 0;
    const auto blockSize = static_cast<std::size_t>(std::clamp<off_t>(info.st_size, 1, off_t{1} << 20));
    const std::unique_ptr<char[]> block(new char[blockSize]);
    for (;;) {
        const ssize_t got = ::read(bytes, block.get(), blockSize);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return syserr::LastError(target_);
        if (got == 0) return 0;
        seen(block.get(), static_cast<std::size_t>(got));
    }
}

void ReplacingFile::StartFlushNative() {
    StartWriting(Descriptor(handle_), 0, 0);
}

int ReplacingFile::ParkNative(bool* flushed) {
    *flushed = false;
    const int fd = Descriptor(handle_);
    handle_ = -1;
    return ::close(fd) == 0 || errno == EINTR ? 0 : syserr::LastError(target_);
}

int ReplacingFile::FlushNative() {
    if (handle_ < 0) {
        // Parked: its bytes went on their way to the disk when it was written; the flush waits for them.
        const int reopened = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
        if (reopened < 0) return syserr::LastError(target_);
        handle_ = reopened;
    }
    const int fd = Descriptor(handle_);
    if (keepMode_) fchmod(fd, static_cast<mode_t>(keptMode_));
    int error = sync_ == Sync::Unsynced || fsync(fd) == 0 ? 0 : syserr::LastError(target_);
    handle_ = -1;
    if (::close(fd) != 0 && errno != EINTR && error == 0) error = syserr::LastError(target_);
    return error;
}

int ReplacingFile::MoveNative() {
    posix::FolderUpdate update(target_);
    if (rename(temporary_.c_str(), target_.c_str()) != 0) return syserr::LastError(target_);
    update.Done({posix::NameIn(target_)}, {posix::NameIn(temporary_)});
    temporary_.clear();
    return 0;
}

int ReplacingFile::SyncFolderNative() {
    const std::string folder = NativeFolderOf(target_);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return syserr::LastError(folder);
    // Some file systems cannot sync a folder at all (EINVAL): nothing more can be done for the rename there.
    const int error = fsync(fd) == 0 || errno == EINVAL ? 0 : syserr::LastError(folder);
    ::close(fd);
    return error;
}

std::string ReplacingFile::TargetFolder() const {
    return NativeFolderOf(target_);
}

bool ReplacingFile::RemoveLeftovers(const std::string& path) {
    std::string target = ToNativePath(path);
    // A link's temporaries are beside the file it points to.
    ResolveLink(target);
    const std::size_t slash = target.rfind('/');
    const std::string folder = NativeFolderOf(target);
    const std::string file = slash == std::string::npos ? target : target.substr(slash + 1);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return true;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(dir)) {
        if (IsTemporaryOf(entry->d_name, file)) leftovers.push_back(folder + "/" + entry->d_name);
    }
    closedir(dir);
    bool removed = true;
    for (const std::string& leftover : leftovers) {
        posix::FolderUpdate update(leftover);
        if (unlink(leftover.c_str()) == 0)
            update.Done({}, {posix::NameIn(leftover)});
        else if (errno != ENOENT) {
            syserr::SetLastError(syserr::LastError(leftover));
            removed = false;
        }
    }
    return removed;
}

void ReplacingFile::DiscardNative() {
    if (handle_ >= 0) ::close(Descriptor(handle_));
    handle_ = -1;
    if (!temporary_.empty()) {
        posix::FolderUpdate update(temporary_);
        if (unlink(temporary_.c_str()) == 0) update.Done({}, {posix::NameIn(temporary_)});
    }
    temporary_.clear();
}

}  // namespace morvex
