#pragma once
// An image in memory, the way the picture controls hold it: rows of pixels, row 0 on top, every row exactly
// width * bytes-per-pixel long. Bytes are blue, green, red (and a fourth byte in the 32-bit format), so TGA pixels
// go in unchanged.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace morvex {

enum class PixelFormat : std::uint8_t { None, Bgr24, Bgra32 };

// 3 for Bgr24, 4 for Bgra32, 0 for None. Inline: every row's address is reckoned with it.
inline int BytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::Bgr24:
            return 3;
        case PixelFormat::Bgra32:
            return 4;
        case PixelFormat::None:
            break;
    }
    return 0;
}

class Bitmap {
public:
    Bitmap() = default;
    // The pixels are left undefined: every decoder writes each byte once, and big images are not worth clearing twice.
    Bitmap(PixelFormat format, int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    PixelFormat Format() const { return format_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(width_) * BytesPerPixel(format_); }
    std::size_t SizeBytes() const { return RowBytes() * static_cast<std::size_t>(height_); }

    std::uint8_t* ScanLine(int row) { return pixels_.get() + static_cast<std::size_t>(row) * RowBytes(); }
    const std::uint8_t* ScanLine(int row) const { return pixels_.get() + static_cast<std::size_t>(row) * RowBytes(); }

    // Same format, size and pixel bytes.
    friend bool operator==(const Bitmap& a, const Bitmap& b);

private:
    PixelFormat format_ = PixelFormat::None;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::uint8_t[]> pixels_;
};

}  // namespace morvex
