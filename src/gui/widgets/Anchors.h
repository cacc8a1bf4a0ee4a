#pragma once
// Anchored controls: a control keeps its distances to the chosen edges of its parent as the parent is resized, the
// way the windows were designed (a text box anchored to all four sides grows with the window).

#include <QSize>

class QWidget;

namespace morvex {

enum Anchor { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8, AnchorAll = 15 };

// designedParentSize is the parent's size that the control's current geometry was designed for.
void SetAnchors(QWidget* control, int anchors, QSize designedParentSize);

}  // namespace morvex
