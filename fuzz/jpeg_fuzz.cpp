// Any bytes given to the JPEG decoder must end in a bitmap or an EJPEGException: libjpeg's failures must come back
// through its error manager without ending the program or leaking the decoder.

#include <cstddef>
#include <cstdint>

#include "imaging/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    morvex::MemoryReadStream in(data, size);
    try {
        const morvex::Bitmap image = morvex::DecodeJPEG(in);
        if (image.Format() != morvex::PixelFormat::Bgr24 && !image.Empty()) __builtin_trap();
    } catch (const morvex::EJPEGException&) {
    }
    return 0;
}
