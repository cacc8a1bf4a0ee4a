// Any bytes given to LoadTGA must end in an image or an ETGAException, never a crash or an unbounded allocation;
// an image that loads must come back unchanged through SaveTGA and LoadTGA.

#include "FuzzTargets.h"
#include "imaging/TGA.h"

namespace morvex::fuzz {

void FuzzTga(const std::uint8_t* data, std::size_t size) {
    MemoryReadStream in(data, size);
    TTGAImage image;
    try {
        image.LoadTGA(in);
    } catch (const ETGAException&) {
        return;
    }
    MemoryWriteStream out;
    image.SaveTGA(out);
    MemoryReadStream again(out.Bytes().data(), out.Bytes().size());
    TTGAImage reloaded;
    reloaded.LoadTGA(again);
    if (!(reloaded == image)) FuzzFailure("a TGA image saved and loaded again is not the same");
}

}  // namespace morvex::fuzz
