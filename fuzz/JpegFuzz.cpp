// Any bytes given to the JPEG decoder must end in a bitmap or an EJPEGException: libjpeg's failures must come back
// through its error manager without ending the program or leaking the decoder. A build without libjpeg refuses all.

#include "FuzzTargets.h"
#include "imaging/Jpeg.h"

namespace morvex::fuzz {

void FuzzJpeg(const std::uint8_t* data, std::size_t size) {
    MemoryReadStream in(data, size);
    try {
        const Bitmap image = DecodeJPEG(in);
        if (image.Format() != PixelFormat::Bgr24 && !image.Empty()) FuzzFailure("a JPEG decoded to another format");
    } catch (const EJPEGException&) {
    }
}

}  // namespace morvex::fuzz
