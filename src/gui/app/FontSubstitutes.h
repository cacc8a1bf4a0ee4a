#pragma once
// The windows ask for the Windows faces "Tahoma", "MS Sans Serif" and "Times New Roman" by name. Where a system lacks
// them, these substitutes of similar width stand in, so that the texts still fit the fixed sizes of their boxes.
// Call once at start-up, before the first window is built.

namespace morvex {

void InstallFontSubstitutes();

}  // namespace morvex
