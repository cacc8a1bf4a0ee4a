#include "platform/Paths.h"

namespace morvex {

// The file system itself ignores letter case and takes both "\" and "/", and the ANSI functions take the text in the
// code page it is written in.
std::string ToNativePath(const std::string& path) {
    return path;
}

}  // namespace morvex
