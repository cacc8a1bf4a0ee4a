#pragma once
// Unit cards for the package list and details tests: real TGA files made by the program's own writer from a
// patterned bitmap, and ways to compare what a picture control or an icon shows with the bitmap it came from.

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/imaging/QtImage.h"
#include "imaging/Bitmap.h"
#include "imaging/TGA.h"
#include "platform/Stream.h"
#include "support/FileBytes.h"

namespace morvex::test {

// A card whose every pixel differs from its neighbours, so that a shifted, flipped or scaled picture never matches.
inline Bitmap CardBitmap(int width, int height, int seed, PixelFormat format = PixelFormat::Bgr24) {
    Bitmap card(format, width, height);
    const int bytes = BytesPerPixel(format);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = card.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = row + x * bytes;
            pixel[0] = static_cast<std::uint8_t>(x * 5 + seed);
            pixel[1] = static_cast<std::uint8_t>(y * 3 + seed * 11);
            pixel[2] = static_cast<std::uint8_t>((x ^ y) + seed * 29);
            if (bytes == 4) pixel[3] = static_cast<std::uint8_t>(seed);
        }
    }
    return card;
}

// The card as the TGA writer writes it: 18 header bytes, then the rows bottom row first.
inline std::vector<std::uint8_t> TgaFile(const Bitmap& card) {
    MemoryWriteStream stream;
    WriteTGA(card, stream);
    return stream.Bytes();
}

// The bytes of a file the program wrote, in the form the package fixtures hold blobs.
inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    const std::string bytes = ReadBytes(path.string());
    return {bytes.begin(), bytes.end()};
}

// What a control shows against the card's pixels; the fourth byte of a card is never transparency.
inline bool ShowsCard(const QPixmap& shown, const Bitmap& card) {
    return !shown.isNull() && shown.toImage().convertToFormat(QImage::Format_RGB32) ==
                                  ToQImage(card).convertToFormat(QImage::Format_RGB32);
}

}  // namespace morvex::test
