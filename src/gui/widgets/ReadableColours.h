#pragma once
// Text colours that stay readable on any palette. The windows' captions have colours of their own (navy, maroon, a
// dark green) chosen for the light face of the classic desktop: on a dark palette (Windows dark mode, a dark Qt style)
// they would all but vanish. There the same hue is made light enough to read, computed from the palette, to a
// contrast of at least 4.5 : 1, the usual bar for text; on a light palette a colour stays exactly as designed.

#include <QColor>

class QWidget;

namespace morvex {

// The contrast ratio of two colours, 1 (the same) to 21 (black on white), from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour as it is on a light background; on a dark one, its hue with the least added lightness that reads.
QColor ReadableOn(const QColor& colour, const QColor& background);

// Each widget under root whose style sheet gives a text colour gets that colour made readable on root's palette
// (its base for lists, its window colour for the rest). The designed style sheets are kept, so calling it again after
// the palette changed starts from them.
void MakeStyleSheetColoursReadable(QWidget& root);

}  // namespace morvex
