#pragma once
// Windows that fit the screen they open on. Laid out in pixels at 96 dots per inch, a window is twice as large at
// 200 % scaling: the settings dialog would then be taller than a 1366 x 768 screen, its only button below the edge.
// A sizeable window is made smaller; a fixed-size one keeps its layout at its own size inside a scrolling view of
// the screen's size, so that every control stays reachable. On a screen large enough nothing changes.

class QWidget;

namespace morvex {

// Fits the top-level window, frame and all, into the available area of its screen. Called before each showing: the
// window may open on another screen than last time.
void FitOnScreen(QWidget& window);

// Moves the window so that its frame lies inside the available area of its screen, as far as it can.
void KeepOnScreen(QWidget& window);

}  // namespace morvex
