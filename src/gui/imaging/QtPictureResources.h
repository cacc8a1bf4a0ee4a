#pragma once
// The pictures compiled into the program (":/pictures/..."). They sit in a static library, where nothing would pull
// them into the program unless something asks for them by name; this is that ask. Call it once before the first
// window is built; calling it again does nothing.

namespace morvex {

void InitPictureResources();

}  // namespace morvex
