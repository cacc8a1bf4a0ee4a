#pragma once
// The scroll buttons of a window's tab bars are named by Qt once, when the bar is made; after a change of the
// interface's language they are named again here, in Qt's own words, so assistive technology reads them in the new
// language.

class QWidget;

namespace morvex {

void RenameTabScrollButtons(QWidget& window);

}  // namespace morvex
