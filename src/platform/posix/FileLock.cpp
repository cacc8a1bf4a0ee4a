#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/posix/Descriptor.h"

namespace morvex {

// flock, not fcntl: its locks belong to the open file, so two takes in one process exclude each other as two
// processes do, and closing another descriptor of the same file never lets go of it.
std::unique_ptr<FileLock> FileLock::TryTake(Kind kind, const std::string& path, int* error) {
    const std::string native = ToNativePath(path);
    const int flags = kind == Kind::LockFile ? O_RDWR | O_CREAT | O_CLOEXEC : O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    const int fd = posix::OpenRetrying(native.c_str(), flags);
    if (fd < 0) {
        *error = syserr::LastError(native);
        return nullptr;
    }
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        *error = errno == EWOULDBLOCK ? syserr::kSharingViolation : syserr::LastError();
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(fd));
}

FileLock::~FileLock() {
    ::close(static_cast<int>(handle_));
}

void FileLock::SetNote(const std::string& note) {
    const int fd = static_cast<int>(handle_);
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return;
    posix::WriteAll(fd, note.data(), note.size());
}

std::string ReadLockNote(const std::string& path) {
    const int fd = ::open(ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string note(kMaxLockNoteBytes + 1, '\0');
    std::size_t got = 0;
    while (got < note.size()) {
        const ssize_t read = ::read(fd, note.data() + got, note.size() - got);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        got += static_cast<std::size_t>(read);
    }
    ::close(fd);
    if (got > kMaxLockNoteBytes) return {};
    note.resize(got);
    return note;
}

}  // namespace morvex
