#include "platform/NativeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/posix/Descriptor.h"

namespace morvex {

namespace {

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

}  // namespace

// POSIX has no share modes; the sharing asked for is what the Windows build enforces.
std::unique_ptr<NativeFile> NativeFile::OpenNative(const std::string& path, Open open, Share /*share*/, int* error) {
    const std::string native = ToNativePath(path);
    int flags = O_CLOEXEC;
    switch (open) {
        case Open::ReadExisting:
            flags |= O_RDONLY;
            break;
        case Open::CreateOrEmpty:
            flags |= O_WRONLY | O_CREAT | O_TRUNC;
            break;
        case Open::CreateOrOverwrite:
            flags |= O_WRONLY | O_CREAT;
            break;
        case Open::AppendExisting:
            flags |= O_WRONLY | O_APPEND;
            break;
        case Open::CreateNew:
            flags |= O_WRONLY | O_CREAT | O_EXCL;
            break;
    }
    const int fd = posix::OpenRetrying(native.c_str(), flags);
    if (fd < 0) {
        *error = syserr::LastError(native);
        return nullptr;
    }
    // A folder opens for reading here but never on Windows; it is not a file.
    struct stat info {};
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        *error = syserr::kAccessDenied;
        return nullptr;
    }
    return std::unique_ptr<NativeFile>(new NativeFile(fd));
}

NativeFile::~NativeFile() {
    if (handle_ >= 0) ::close(Descriptor(handle_));
}

bool NativeFile::Read(void* buffer, std::size_t count, std::size_t* done, int* error) {
    ssize_t got = 0;
    do {
        // One successful read may give fewer bytes than asked for. True with *done at 0 means the
        // end of the file when count is not 0.
        got = ::read(Descriptor(handle_), buffer, count);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        *error = syserr::LastError();
        *done = 0;
        return false;
    }
    *done = static_cast<std::size_t>(got);
    return true;
}

bool NativeFile::Seek(std::uint64_t offset, int* error) {
    // A larger offset would not survive the cast to off_t below.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
        *error = syserr::kInvalidParameter;
        return false;
    }
    if (readingAhead_) {
        // Only advice: a system that ignores it reads the same bytes.
        (void)::posix_fadvise(Descriptor(handle_), 0, 0, POSIX_FADV_RANDOM);
        readingAhead_ = false;
    }
    if (::lseek(Descriptor(handle_), static_cast<off_t>(offset), SEEK_SET) < 0) {
        *error = syserr::LastError();
        return false;
    }
    return true;
}

bool NativeFile::WriteNative(const void* buffer, std::size_t count, int* error) {
    // After a failure part of the bytes may already be in the file, with the position behind them.
    if (posix::WriteAll(Descriptor(handle_), buffer, count)) return true;
    *error = syserr::LastError();
    return false;
}

bool NativeFile::CutHere(int* error) {
    // A seek by 0 only reports the position. After 40 bytes are written from the start of a
    // 100-byte file, it gives 40 and the last 60 bytes go.
    const off_t end = ::lseek(Descriptor(handle_), 0, SEEK_CUR);
    if (end < 0 || ::ftruncate(Descriptor(handle_), end) != 0) {
        *error = syserr::LastError();
        return false;
    }
    return true;
}

bool NativeFile::ToDisk(int* error) {
    if (::fsync(Descriptor(handle_)) == 0) return true;
    *error = syserr::LastError();
    return false;
}

bool NativeFile::Close(int* error) {
    const int fd = Descriptor(handle_);
    // Cleared before closing, so that the destructor does not close the same number again, even
    // when close reports an error.
    handle_ = -1;
    // An interrupted close is not retried: Linux has already released the descriptor, and its
    // number may belong to another file by then.
    if (::close(fd) != 0 && errno != EINTR) {
        *error = syserr::LastError();
        return false;
    }
    return true;
}

std::uint64_t NativeFile::Size() const {
    struct stat info {};
    // A failed query also gives 0, which looks the same as an empty file.
    if (fstat(Descriptor(handle_), &info) != 0) return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace morvex
