#include "platform/posix/Descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace morvex::posix {

int OpenRetrying(const char* path, int flags) {
    int fd = -1;
    do {
        fd = ::open(path, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const void* bytes, std::size_t count) {
    const auto* next = static_cast<const char*>(bytes);
    while (count > 0) {
        const ssize_t put = ::write(fd, next, count);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write that takes nothing without an error means the disk has no room left.
            if (put == 0) errno = ENOSPC;
            return false;
        }
        next += put;
        count -= static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace morvex::posix
