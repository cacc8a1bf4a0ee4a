#include "gui/imaging/QtImage.h"

#include <QFile>

#include "gui/imaging/QtPictureResources.h"
#include "imaging/Jpeg.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

namespace morvex {

namespace {

// Written as whole QRgb values, so the byte order of the machine does not matter. One loop for each format, so that
// the compiler sees the step of each.
void ConvertRow24(const std::uint8_t* source, QRgb* target, int width) {
    for (int x = 0; x < width; ++x, source += 3) target[x] = qRgb(source[2], source[1], source[0]);
}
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
    for (int y = 0; y < bitmap.Height(); ++y)
        convert(bitmap.ScanLine(y), reinterpret_cast<QRgb*>(image.scanLine(y)), bitmap.Width());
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
