#pragma once
// How often a benchmark program waits for the disk: every fsync and fdatasync it makes, the program's own code and the
// core it links alike, is counted here before it goes to the system. And the bytes it has read and written through
// the system so far, as the system counts them. Only the Linux build counts; the counts stay 0 elsewhere.

#include <cstdint>

namespace morvex::bench {

std::uint64_t DiskWaits();

struct FileBytesMoved {
    std::uint64_t read = 0;
    std::uint64_t written = 0;
};
FileBytesMoved BytesMoved();

}  // namespace morvex::bench
