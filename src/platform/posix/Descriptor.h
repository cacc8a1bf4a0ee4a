#pragma once
// Plain file descriptors, for the POSIX files that are written in full.

#include <cstddef>

namespace morvex::posix {

// open(2), tried again when a signal interrupts it; -1 with errno set when it fails.
int OpenRetrying(const char* path, int flags);

// Writes all count bytes, resuming after interruptions and partial writes; false with errno set when it cannot.
bool WriteAll(int fd, const void* bytes, std::size_t count);

}  // namespace morvex::posix
