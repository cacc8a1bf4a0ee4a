/*
 * Produces TGA headers, hand-made or encoded run-length packets, and reproducible pixel data to
 * feed them. Headers and packets go into plain byte vectors in file order, and nothing here
 * compares the two, so a built file may contradict its own header.
 */
#include "TgaWriter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace morvex::test {

namespace {

void Put16(ByteVector& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

bool SamePixel(const ByteVector& pixels, std::size_t a, std::size_t b, int bpp) {
    // a and b are pixel indexes, not byte offsets; both must lie inside pixels.
    return std::memcmp(&pixels[a * bpp], &pixels[b * bpp], bpp) == 0;
}

}  // namespace

ByteVector TgaHeaderBytes(const TgaHeader& header) {
    ByteVector bytes{header.idLength, header.colorMapType, header.imageType};
    Put16(bytes, header.colorMapFirst);
    Put16(bytes, header.colorMapLength);
    bytes.push_back(header.colorMapEntrySize);
    Put16(bytes, header.xOrigin);
    Put16(bytes, header.yOrigin);
    Put16(bytes, header.width);
    Put16(bytes, header.height);
    bytes.push_back(header.depth);
    bytes.push_back(header.descriptor);
    return bytes;
}

TgaBuilder& TgaBuilder::Append(const ByteVector& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

TgaBuilder& TgaBuilder::RunPacket(int count, const ByteVector& pixel) {
    if (count < 1 || count > 128) throw std::invalid_argument("run packet count");
    // Bit 7 marks a run and the low seven bits hold count - 1: 3 pixels give 0x82, 128 give 0xFF.
    bytes_.push_back(static_cast<std::uint8_t>(0x80 | (count - 1)));
    return Append(pixel);
}

TgaBuilder& TgaBuilder::RawPacket(const ByteVector& pixels, int bytesPerPixel) {
    const std::size_t count = pixels.size() / bytesPerPixel;
    if (count < 1 || count > 128 || pixels.size() % bytesPerPixel != 0)
        throw std::invalid_argument("raw packet pixels");
    bytes_.push_back(static_cast<std::uint8_t>(count - 1));
    return Append(pixels);
}

ByteVector EncodeRLE(const ByteVector& pixels, int bpp) {
    const std::size_t total = pixels.size() / bpp;
    ByteVector out;
    std::size_t i = 0;
    // Pixels A A B C C become 81 A, 00 B, 81 C. A run of 130 equal pixels is split at the limit
    // into FF and 81 packets.
    while (i < total) {
        std::size_t run = 1;
        while (i + run < total && run < 128 && SamePixel(pixels, i, i + run, bpp)) ++run;
        if (run >= 2) {
            out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
            out.insert(out.end(), pixels.begin() + i * bpp, pixels.begin() + (i + 1) * bpp);
            i += run;
            continue;
        }
        std::size_t raw = 1;
        // The raw packet stops before a pixel that equals its successor, leaving that pair to
        // start a run packet.
        while (i + raw < total && raw < 128 && !(i + raw + 1 < total && SamePixel(pixels, i + raw, i + raw + 1, bpp)))
            ++raw;
        out.push_back(static_cast<std::uint8_t>(raw - 1));
        out.insert(out.end(), pixels.begin() + i * bpp, pixels.begin() + (i + raw) * bpp);
        i += raw;
    }
    return out;
}

ByteVector MixedPixels(int width, int height, int bpp, int noisePercent, std::uint32_t seed) {
    // The + 1 keeps seed 0 from giving state 0, which xorshift can never leave.
    std::uint32_t state = seed * 2654435761u + 1;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    ByteVector pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height * bpp);
    const std::size_t total = static_cast<std::size_t>(width) * height;
    // bpp must be 1 to 4, as flat and one noise value both supply four bytes.
    std::uint8_t flat[4] = {};
    while (pixels.size() < total * bpp) {
        // Spans of a few to a few hundred pixels, either one colour or noise.
        const std::size_t span = std::min<std::size_t>(4 + next() % 300, total - pixels.size() / bpp);
        const bool noisy = static_cast<int>(next() % 100) < noisePercent;
        // Four values are drawn whatever bpp is, and noise below is drawn for flat spans too, so a
        // seed gives the same span lengths for every bpp and noisePercent.
        for (int c = 0; c < 4; ++c) flat[c] = static_cast<std::uint8_t>(next());
        for (std::size_t p = 0; p < span; ++p) {
            const std::uint32_t noise = next();
            for (int c = 0; c < bpp; ++c)
                pixels.push_back(noisy ? static_cast<std::uint8_t>(noise >> (8 * c)) : flat[c]);
        }
    }
    return pixels;
}

}  // namespace morvex::test
