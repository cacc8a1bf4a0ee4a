#pragma once
// The crossing from the program's bitmaps to Qt's images, and the pictures that the windows carry inside the program
// (the Qt resources) rather than load from disk.

#include <QImage>
#include <QRgb>
#include <QString>

#include "imaging/Bitmap.h"

namespace morvex {

// The same pixels as a QImage: RGB32 for a 24-bit bitmap, ARGB32 with its alpha for a 32-bit one. An empty bitmap
// gives a null image.
QImage ToQImage(const Bitmap& bitmap);

// Decodes a JPEG picture kept in the program's resources (":/pictures/...") with the program's own JPEG decoder.
// Fails with "Cannot open file %s" when there is no such resource and with EJPEGException when it is not a JPEG.
QImage LoadJPEGResource(const QString& resourcePath);

// A picture drawn over its bottom-left pixel's colour, the way a transparent picture control shows a bitmap: every
// pixel of that colour becomes fully transparent.
QImage TransparentByCornerColour(const QImage& image);

}  // namespace morvex
