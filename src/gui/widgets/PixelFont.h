#pragma once
// Fonts sized in pixels, as the windows are laid out: a point size would grow the texts on a high-dpi screen but not
// the boxes around them.

#include <QFont>
#include <QString>

namespace morvex {

QFont PixelFont(const QString& family, int pixels, bool bold = false);

}  // namespace morvex
