#pragma once
// JPEG files made with libjpeg's own compressor, for tests and fuzz seeds (only where the build has libjpeg).
//
//   const ByteVector about = MakeJpeg(32, 16);   // left half pure blue, right half pure red

#include "support/TgaWriter.h"

#if MORVEX_HAVE_JPEG

namespace morvex::test {

// A baseline JPEG at quality 95 of width x height pixels: the left half pure blue, the right half pure red.
ByteVector MakeJpeg(int width, int height);

}  // namespace morvex::test

#endif
