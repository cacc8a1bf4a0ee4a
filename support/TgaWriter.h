#pragma once
// TGA files byte by byte, for tests and benchmarks: a header with every field settable, then whatever follows it.
//
//   TgaHeader header;
//   header.imageType = 10; header.width = 2; header.height = 1; header.depth = 24;
//   std::vector<std::uint8_t> file = TgaBuilder(header).RunPacket(2, {1, 2, 3}).Bytes();

#include <cstdint>
#include <vector>

namespace morvex::test {

using ByteVector = std::vector<std::uint8_t>;

struct TgaHeader {
    std::uint8_t idLength = 0;
    std::uint8_t colorMapType = 0;
    std::uint8_t imageType = 2;
    std::uint16_t colorMapFirst = 0;
    std::uint16_t colorMapLength = 0;
    std::uint8_t colorMapEntrySize = 0;
    std::uint16_t xOrigin = 0;
    std::uint16_t yOrigin = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t depth = 24;
    std::uint8_t descriptor = 0;
};

// The 18 header bytes, little-endian.
ByteVector TgaHeaderBytes(const TgaHeader& header);

class TgaBuilder {
public:
    explicit TgaBuilder(const TgaHeader& header) : bytes_(TgaHeaderBytes(header)) {}

    // Any bytes: an image ID, rows of pixels, garbage.
    TgaBuilder& Append(const ByteVector& bytes);
    // A run packet: header 0x80 + count - 1, then the one pixel.
    TgaBuilder& RunPacket(int count, const ByteVector& pixel);
    // A raw packet of the given pixels (bytesPerPixel bytes each): header count - 1, then the pixels.
    TgaBuilder& RawPacket(const ByteVector& pixels, int bytesPerPixel);

    const ByteVector& Bytes() const { return bytes_; }

private:
    ByteVector bytes_;
};

// Run-length packets for pixels taken as one continuous run, the way an encoder that ignores row ends writes them:
// two or more equal pixels become a run packet, anything else raw packets, each at most 128 pixels.
ByteVector EncodeRLE(const ByteVector& pixels, int bytesPerPixel);

// A reproducible picture of width x height pixels with both flat areas (long runs, also across row ends) and noisy
// ones (raw packets); noisePercent of the rows' spans are noisy.
ByteVector MixedPixels(int width, int height, int bytesPerPixel, int noisePercent, std::uint32_t seed);

}  // namespace morvex::test
