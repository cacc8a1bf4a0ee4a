/*
 * Compresses a two-colour RGB picture in memory with libjpeg, whose standard error handler ends
 * the process on a fatal error instead of returning.
 */
#include "support/JpegWriter.h"

#if MORVEX_HAVE_JPEG

#include <cstdio>
#include <cstdlib>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace morvex::test {

ByteVector MakeJpeg(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // The row starts as zeros, so green stays 0; all scanlines are alike and share it.
    std::vector<unsigned char> row(width * 3);
    for (int x = 0; x < width; ++x) {
        // An odd width gives red the extra column: at width 5, columns 0 and 1 are blue and 2 to 4
        // red.
        const bool red = x >= width / 2;
        row[x * 3] = red ? 255 : 0;
        row[x * 3 + 2] = red ? 0 : 255;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // buffer and size are final only after jpeg_finish_compress. The library allocated the buffer,
    // and destroying info does not release it, hence the free below.
    ByteVector bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace morvex::test

#endif
