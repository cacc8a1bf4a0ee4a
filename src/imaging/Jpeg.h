#pragma once
// JPEG pictures (the About box), decoded with libjpeg into 24-bit bitmaps. A broken or unsupported file fails with
// EJPEGException; libjpeg's own errors never end the program.

#include <string>

#include "imaging/Bitmap.h"
#include "platform/Errors.h"
#include "platform/Stream.h"

namespace morvex {

class EJPEGException : public Exception {
public:
    using Exception::Exception;
};

// Whether this build can decode JPEG at all; without the library the decoders fail with a message.
bool JPEGSupported();

// Decodes the JPEG image at the stream's current position; reads ahead like the TGA reader.
Bitmap DecodeJPEG(ReadStream& stream);
Bitmap LoadJPEGFromFile(const std::string& path);

}  // namespace morvex
