#include "gui/imaging/QtImage.h"

#include <QFile>

#include "gui/imaging/QtPictureResources.h"
#include "imaging/Jpeg.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

namespace morvex {

QImage ToQImage(const Bitmap& bitmap) {
    if (bitmap.Empty()) return {};
    const bool alpha = bitmap.Format() == PixelFormat::Bgra32;
    const int step = BytesPerPixel(bitmap.Format());
    QImage image(bitmap.Width(), bitmap.Height(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) throw EOutOfMemory("Out of memory");
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* source = bitmap.ScanLine(y);
        // Written as whole QRgb values, so the byte order of the machine does not matter.
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x, source += step) {
            target[x] = qRgba(source[2], source[1], source[0], alpha ? source[3] : 255);
        }
    }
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
