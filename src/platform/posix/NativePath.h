#pragma once
// The lookup of a path on the POSIX disk, for the callers that ask what stands at the path next: the look the lookup
// makes at a path that is there as written answers them too.

#include <sys/stat.h>

#include <string>

namespace morvex::posix {

// ToNativePath's answer. isWritten tells whether the path is there as written; info then holds what lstat tells of it.
std::string ToNativePath(const std::string& path, struct stat& info, bool& isWritten);

// What stat tells of the path, with one look fewer when the path is there as written and is no link. False when
// nothing is there (errno says why).
bool StatOfPath(const std::string& path, std::string& native, struct stat& info);

}  // namespace morvex::posix
