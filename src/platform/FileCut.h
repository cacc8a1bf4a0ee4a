#pragma once
// Cutting a file back to its first bytes in place: what takes an append off again without room for a second copy of
// the file. A link is cut through, like every write of a mod's file.

#include <cstdint>
#include <string>

namespace morvex {

// The file at path (a program text) ends after its first size bytes, on the disk when this returns. 0 on success, or
// a Windows system error number; a file shorter than size is left as it is (kInvalidParameter), never lengthened.
int CutFileTo(const std::string& path, std::uint64_t size);

}  // namespace morvex
