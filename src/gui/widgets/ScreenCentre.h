#pragma once
// Windows that open centred on the screen, frame and all, each time they are shown.

class QWidget;

namespace morvex {

// Moves the top-level window so that its frame's centre is the centre of the screen it is on.
void CentreOnScreen(QWidget& window);

}  // namespace morvex
