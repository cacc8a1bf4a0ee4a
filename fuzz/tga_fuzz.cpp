// Any bytes given to LoadTGA must end in an image or an ETGAException, never a crash or an unbounded allocation;
// an image that loads must come back unchanged through SaveTGA and LoadTGA.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "imaging/TGA.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    morvex::MemoryReadStream in(data, size);
    morvex::TTGAImage image;
    try {
        image.LoadTGA(in);
    } catch (const morvex::ETGAException&) {
        return 0;
    }
    morvex::MemoryWriteStream out;
    image.SaveTGA(out);
    morvex::MemoryReadStream again(out.Bytes().data(), out.Bytes().size());
    morvex::TTGAImage reloaded;
    reloaded.LoadTGA(again);
    if (!(reloaded == image)) std::abort();
    return 0;
}
