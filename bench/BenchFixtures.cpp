#include "BenchFixtures.h"

#include "imaging/Bitmap.h"
#include "imaging/TGA.h"
#include "platform/Stream.h"

namespace morvex::bench {

test::Bytes Filled(std::size_t size, unsigned seed) {
    test::Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + seed + i / 4093);
    return bytes;
}

test::Bytes Card(int width, int height, int seed) {
    Bitmap card(PixelFormat::Bgr24, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 3; ++x) card.ScanLine(y)[x] = static_cast<std::uint8_t>(x * 7 + y * 3 + seed);
    }
    MemoryWriteStream stream;
    WriteTGA(card, stream);
    return stream.Bytes();
}

}  // namespace morvex::bench
