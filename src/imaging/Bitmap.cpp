/*
 * Gives bitmaps value semantics over one owned block of pixels: copies duplicate the bytes, moves
 * hand over the block and leave an empty bitmap behind, and the block is null whenever SizeBytes()
 * is 0.
 */
#include "imaging/Bitmap.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace morvex {

Bitmap::Bitmap(PixelFormat format, int width, int height) : format_(format), width_(width), height_(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("negative bitmap size");
    if (SizeBytes() != 0) pixels_ = std::make_unique_for_overwrite<std::uint8_t[]>(SizeBytes());
}

Bitmap::Bitmap(const Bitmap& other) : format_(other.format_), width_(other.width_), height_(other.height_) {
    if (other.pixels_) {
        pixels_ = std::make_unique_for_overwrite<std::uint8_t[]>(SizeBytes());
        std::memcpy(pixels_.get(), other.pixels_.get(), SizeBytes());
    }
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is made in a temporary and then moved in, so if the allocation throws, this bitmap
    // keeps its old pixels.
    if (this != &other) *this = Bitmap(other);
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : format_(std::exchange(other.format_, PixelFormat::None)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    // Moving a bitmap onto itself keeps it whole: each exchange returns the old value, which is
    // then stored back.
    format_ = std::exchange(other.format_, PixelFormat::None);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    return *this;
}

bool operator==(const Bitmap& a, const Bitmap& b) {
    if (a.format_ != b.format_ || a.width_ != b.width_ || a.height_ != b.height_) return false;
    return a.SizeBytes() == 0 || std::memcmp(a.pixels_.get(), b.pixels_.get(), a.SizeBytes()) == 0;
}

}  // namespace morvex
