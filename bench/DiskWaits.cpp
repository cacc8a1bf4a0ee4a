#include "DiskWaits.h"

#include <atomic>
#include <fstream>
#include <string>

#ifdef __linux__
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

std::atomic<std::uint64_t> g_waits{0};

}  // namespace

namespace morvex::bench {

std::uint64_t DiskWaits() {
    return g_waits.load();
}

FileBytesMoved BytesMoved() {
    FileBytesMoved moved;
    // "rchar: <n>" and "wchar: <n>": the bytes of every read and write call, whether the cache or the disk served it.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") moved.read = value;
        if (key == "wchar:") moved.written = value;
    }
    return moved;
}

}  // namespace morvex::bench

#ifdef __linux__
// Defined in the program itself, these stand in for the C library's for every caller linked into it; each goes on to
// the system call the C library would make.
extern "C" int fsync(int fd) {
    ++g_waits;
    return static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
    ++g_waits;
    return static_cast<int>(syscall(SYS_fdatasync, fd));
}
#endif
