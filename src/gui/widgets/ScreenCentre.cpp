#include "gui/widgets/ScreenCentre.h"

#include <QScreen>
#include <QWidget>

#include "gui/widgets/ScreenFit.h"

namespace morvex {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    FitOnScreen(window);
    // Until the window exists on the screen its frame is taken to be as large as its inside; a window shown for the
    // first time would then open off centre by the width of its border.
    window.winId();
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace morvex
