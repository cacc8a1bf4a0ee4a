#include "gui/imaging/QtImage.h"

#include <QFile>
#include <bit>
#include <cstring>

#include "gui/imaging/QtPictureResources.h"
#include "imaging/Jpeg.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

namespace morvex {

namespace {

// A 24-bit row, four pixels at a time where the machine is little-endian: their twelve bytes read as three words hold
// each pixel's blue, green and red in a QRgb's own order, so that a pixel is a shift and an OR instead of three byte
// loads. The pixels left over, and every pixel elsewhere, are built from their bytes.
void ConvertRow24(const std::uint8_t* source, QRgb* target, int width) {
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint32_t kOpaque = 0xFF000000u;
        for (; x + 4 <= width; x += 4, source += 12) {
            std::uint32_t w0, w1, w2;
            std::memcpy(&w0, source, 4);
            std::memcpy(&w1, source + 4, 4);
            std::memcpy(&w2, source + 8, 4);
            target[x] = kOpaque | w0;
            target[x + 1] = kOpaque | w0 >> 24 | w1 << 8;
            target[x + 2] = kOpaque | w1 >> 16 | w2 << 16;
            target[x + 3] = kOpaque | w2 >> 8;
        }
    }
    for (; x < width; ++x, source += 3) target[x] = qRgb(source[2], source[1], source[0]);
}
// Written as whole QRgb values, so the byte order of the machine does not matter.
void ConvertRow32(const std::uint8_t* source, QRgb* target, int width) {
    for (int x = 0; x < width; ++x, source += 4) target[x] = qRgba(source[2], source[1], source[0], source[3]);
}

}  // namespace

QImage ToQImage(const Bitmap& bitmap) {
    if (bitmap.Empty()) return {};
    const bool alpha = bitmap.Format() == PixelFormat::Bgra32;
    QImage image(bitmap.Width(), bitmap.Height(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) throw EOutOfMemory("Out of memory");
    const auto convert = alpha ? ConvertRow32 : ConvertRow24;
    // bits() once: each scanLine() of a writable image would ask again whether it must detach.
    std::uint8_t* rows = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = 0; y < bitmap.Height(); ++y, rows += stride)
        convert(bitmap.ScanLine(y), reinterpret_cast<QRgb*>(rows), bitmap.Width());
    return image;
}

QImage LoadJPEGResource(const QString& resourcePath) {
    InitPictureResources();
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(messages::CannotOpenFile(resourcePath.toUtf8().toStdString()));
    }
    const QByteArray bytes = file.readAll();
    MemoryReadStream stream(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return ToQImage(DecodeJPEG(stream));
}

QImage TransparentByCornerColour(const QImage& image) {
    if (image.isNull()) return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = result.pixel(0, result.height() - 1) | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((row[x] | 0xFF000000u) == key) row[x] = qRgba(0, 0, 0, 0);
        }
    }
    return result;
}

}  // namespace morvex
