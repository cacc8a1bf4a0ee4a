#pragma once
// Windows that open centred on the screen, frame and all, each time they are shown.

class QWidget;

namespace morvex {

// Fits the top-level window on the screen it is on (ScreenFit.h) and moves it so that its frame's centre is the
// centre of the screen's available area (the taskbar left out).
void CentreOnScreen(QWidget& window);

}  // namespace morvex
