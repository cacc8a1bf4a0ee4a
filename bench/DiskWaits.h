#pragma once
// How often a benchmark program waits for the disk: every fsync and fdatasync it makes, the program's own code and the
// core it links alike, is counted here before it goes to the system. Only the Linux build counts; the count stays 0
// elsewhere.

#include <cstdint>

namespace morvex::bench {

std::uint64_t DiskWaits();

}  // namespace morvex::bench
