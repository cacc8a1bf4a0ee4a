#pragma once
// The largest images the decoders accept. A file header can claim 65535 x 65535 pixels in a few bytes; the unit
// cards and the About box pictures are a few hundred pixels wide, so anything near these limits is a broken file,
// and refusing it before allocating keeps one bad file from taking the machine's memory.

#include <cstddef>
#include <cstdint>

namespace morvex {

inline constexpr std::int64_t kMaxImageSide = 16384;
inline constexpr std::int64_t kMaxImageBytes = std::int64_t{256} << 20;

inline bool ImageSizeAllowed(std::int64_t width, std::int64_t height, int bytesPerPixel) {
    return width >= 0 && height >= 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height * bytesPerPixel <= kMaxImageBytes;
}

}  // namespace morvex
