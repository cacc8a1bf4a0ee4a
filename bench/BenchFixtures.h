#pragma once
// Fixture bytes the benchmarks share: blob contents that are real data (unlike a zero blob, which is saved as a hole),
// and real TGA cards for the readers that decode them.

#include <cstddef>

#include "support/PackageWriter.h"

namespace morvex::bench {

// size bytes of a pattern that changes with seed and drifts every 4093 bytes, so that neighbouring blocks differ.
test::Bytes Filled(std::size_t size, unsigned seed);

// An uncompressed 24-bit TGA file of a gradient that changes with seed.
test::Bytes Card(int width, int height, int seed);

}  // namespace morvex::bench
