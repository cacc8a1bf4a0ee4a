#include "imaging/Jpeg.h"

#include "platform/FileStream.h"

#if MORVEX_HAVE_JPEG

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
// after jpeglib.h, which it needs
#include <jerror.h>

#include "imaging/ImageLimits.h"

namespace morvex {

namespace {

constexpr std::size_t kInputChunk = 64 * 1024;
// A JPEG's picture is far larger than its file: a flat area takes a bit or two for each block of 64 pixels. Not
// without end, though: with Huffman tables no file gets much more than 1,500 bytes of picture out of one of its own
// bytes. A header that asks for more than this many times its file is a file cut short, whose missing part libjpeg
// would make up in grey; it is refused before the picture's memory is taken.
constexpr std::uint64_t kMaxPictureBytesPerFileByte = 2048;
// Progressive files keep every coefficient of the image in memory, up to about three times the picture's bytes; the
// cap on the size of the bitmap alone does not bound that, this does.
constexpr std::uint64_t kMaxDecoderMemory = std::uint64_t{512} << 20;
constexpr std::uint64_t kDecoderMemoryFloor = std::uint64_t{4} << 20;  // tables and row buffers of a small picture

// libjpeg is C: nothing may unwind through it. Errors jump back to Decoder::Run with longjmp, and a failure of the
// stream is parked here and thrown again once libjpeg is out of the way.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct SourceManager {
    jpeg_source_mgr pub;
    ReadStream* stream;
    std::unique_ptr<JOCTET[]> buffer;
    std::exception_ptr failure;
};

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

[[noreturn]] void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (corrupt data, a file cut short) are not worth a word on stderr: the picture shows what could be decoded.
void OnMessage(j_common_ptr) {}

void InitSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr info) {
    auto* source = reinterpret_cast<SourceManager*>(info->src);
    std::size_t got = 0;
    try {
        got = source->stream->Read(source->buffer.get(), kInputChunk);
    } catch (...) {
        source->failure = std::current_exception();
    }
    // Outside the handler: jumping out of a catch block would leave the exception half handled.
    if (source->failure) ERREXIT(info, JERR_FILE_READ);
    if (got == 0) {
        // The usual cure for a file cut short: pretend it ends properly, so that libjpeg finishes the image.
        WARNMS(info, JWRN_JPEG_EOF);
        source->pub.next_input_byte = kEndOfImage;
        source->pub.bytes_in_buffer = sizeof kEndOfImage;
        return TRUE;
    }
    source->pub.next_input_byte = source->buffer.get();
    source->pub.bytes_in_buffer = got;
    return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
    auto* source = reinterpret_cast<SourceManager*>(info->src);
    while (count > 0) {
        if (source->pub.bytes_in_buffer == 0) FillInputBuffer(info);
        const auto step = std::min(static_cast<std::size_t>(count), source->pub.bytes_in_buffer);
        source->pub.next_input_byte += step;
        source->pub.bytes_in_buffer -= step;
        count -= static_cast<long>(step);
    }
}

void TermSource(j_decompress_ptr) {}

class Decoder {
public:
    // fileBytes: the bytes from the stream's position to its end.
    Decoder(ReadStream& stream, std::uint64_t fileBytes) : fileBytes_(fileBytes) {
        info_.err = jpeg_std_error(&errors_.pub);
        errors_.pub.error_exit = OnError;
        errors_.pub.output_message = OnMessage;
        errors_.message[0] = '\0';
        source_.pub.init_source = InitSource;
        source_.pub.fill_input_buffer = FillInputBuffer;
        source_.pub.skip_input_data = SkipInputData;
        source_.pub.resync_to_restart = jpeg_resync_to_restart;
        source_.pub.term_source = TermSource;
        source_.pub.next_input_byte = nullptr;
        source_.pub.bytes_in_buffer = 0;
        source_.stream = &stream;
        source_.buffer = std::make_unique_for_overwrite<JOCTET[]>(kInputChunk);
    }
    ~Decoder() { jpeg_destroy_decompress(&info_); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    Bitmap Decode() {
        Bitmap image;
        if (!Run(image)) {
            if (source_.failure) std::rethrow_exception(source_.failure);
            throw EJPEGException(std::string("JPEG error: ") + errors_.message);
        }
        return image;
    }

private:
    // Everything with a destructor lives outside this function, so a longjmp back here skips none.
    bool Run(Bitmap& image) {
        if (setjmp(errors_.jump)) return false;
        jpeg_create_decompress(&info_);
        info_.mem->max_memory_to_use = static_cast<long>(kDecoderMemoryFloor);
        info_.src = &source_.pub;
        jpeg_read_header(&info_, TRUE);
        if (!ImageSizeAllowed(info_.image_width, info_.image_height, 3)) {
            throw EJPEGException("JPEG image too large (" + std::to_string(info_.image_width) + " x " +
                                 std::to_string(info_.image_height) + ")");
        }
        const std::uint64_t pictureBytes = std::uint64_t{info_.image_width} * info_.image_height * 3;
        if (pictureBytes > kMaxPictureBytesPerFileByte * fileBytes_) {
            // The message libjpeg has for a file cut short.
            info_.err->msg_code = JWRN_JPEG_EOF;
            (*info_.err->format_message)(reinterpret_cast<j_common_ptr>(&info_), errors_.message);
            return false;
        }
        info_.mem->max_memory_to_use =
            static_cast<long>(std::min(kMaxDecoderMemory, 3 * pictureBytes + kDecoderMemoryFloor));
        info_.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info_);
        image = Bitmap(PixelFormat::Bgr24, static_cast<int>(info_.output_width), static_cast<int>(info_.output_height));
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = image.ScanLine(static_cast<int>(info_.output_scanline));
            jpeg_read_scanlines(&info_, &row, 1);
            for (std::size_t x = 0; x < image.RowBytes(); x += 3) std::swap(row[x], row[x + 2]);
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

    std::uint64_t fileBytes_;
    jpeg_decompress_struct info_{};
    ErrorManager errors_{};
    SourceManager source_{};
};

Bitmap Decode(ReadStream& stream, std::uint64_t fileBytes) {
    return Decoder(stream, fileBytes).Decode();
}

}  // namespace

bool JPEGSupported() {
    return true;
}

Bitmap DecodeJPEG(ReadStream& stream) {
    if (const std::optional<std::uint64_t> size = stream.Remaining()) return Decode(stream, *size);
    // A stream that cannot tell its size is read to its end first, so that the header can be checked against it.
    const std::vector<std::uint8_t> bytes = ReadToEnd(stream);
    MemoryReadStream memory(bytes.data(), bytes.size());
    return Decode(memory, bytes.size());
}

Bitmap LoadJPEGFromFile(const std::string& path) {
    FileReadStream stream(path);
    return Decode(stream, stream.Size());
}

}  // namespace morvex

#else

namespace morvex {

bool JPEGSupported() {
    return false;
}

Bitmap DecodeJPEG(ReadStream&) {
    throw EJPEGException("JPEG pictures are not supported by this build");
}

Bitmap LoadJPEGFromFile(const std::string& path) {
    FileReadStream stream(path);
    return DecodeJPEG(stream);
}

}  // namespace morvex

#endif
