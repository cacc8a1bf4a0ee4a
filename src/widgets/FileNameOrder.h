#pragma once
// File and folder names listed the way the Windows file system orders them: without regard to letter case.

#include <string>

namespace morvex {

// Case-insensitive order of two 8-bit names; names that differ only in case keep a fixed order by their bytes.
bool FileNameLess(const std::string& a, const std::string& b);

}  // namespace morvex
