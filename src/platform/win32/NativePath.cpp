#include "platform/Paths.h"

namespace morvex {

// The file system itself ignores letter case and takes both "\" and "/"; the wide functions take the UTF-8 text once
// it is made UTF-16, at each call.
std::string ToNativePath(const std::string& path) {
    return path;
}

}  // namespace morvex
