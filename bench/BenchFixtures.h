#pragma once
// Fixture bytes the benchmarks share: blob contents that are real data (unlike a zero blob, which is saved as a hole),
// and real TGA cards for the readers that decode them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "package/LibraryScan.h"
#include "support/PackageWriter.h"

namespace morvex::bench {

// size bytes of a pattern that changes with seed and drifts every 4093 bytes, so that neighbouring blocks differ.
test::Bytes Filled(std::size_t size, unsigned seed);

// An uncompressed 24-bit TGA file of a gradient that changes with seed.
test::Bytes Card(int width, int height, int seed);

// The values of a packer 0.1 package up to its card sets: format tag, header, captions and extras.
void WritePackageFront(test::PackageBytes& writer);

// The package list of a scan that keeps nothing, but looks at each card.
class DiscardingList : public PackageListSink {
public:
    void ShowCard(const Bitmap& card) override;
};

// A folder of packages as the list benchmarks list it: each with two card sets of real 160 x 210 and 48 x 64 cards,
// a 32 MB model and two 4 MB textures kept as holes (so the folder costs little disk), named unit0000.morvex on, and
// put on the disk.
struct ListedLibrary {
    std::vector<std::string> names;
    std::vector<std::uint64_t> frontSizes;  // bytes up to the end of each package's first card set
};
ListedLibrary WriteListedLibrary(const std::string& folder, int packages);

}  // namespace morvex::bench
