/*
 * Builds a QFont sized in pixels, so its pointSize() is -1.
 */
#include "gui/widgets/PixelFont.h"

namespace morvex {

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace morvex
