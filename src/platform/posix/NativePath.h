#pragma once
// The lookup of a path on the POSIX disk, for the callers that ask what stands at the path next: the look the lookup
// makes at a path that is there as written answers them too.

#include <sys/stat.h>

#include <string>

namespace morvex::posix {

// ToNativePath's answer. isWritten tells whether the path is there as written; info then holds what lstat tells of it.
// nothingThere, when given, tells that nothing at all (not even a link) is at the path: nothing is there as written and
// its folder holds no other spelling of it, or a folder on its way holds no spelling of the next name. A look at the
// answer would find nothing either.
std::string ToNativePath(const std::string& path, struct stat& info, bool& isWritten, bool* nothingThere = nullptr);

// What stat tells of the path, with one look fewer when the path is there as written and is no link, and none when
// the lookup found that nothing is there (as ToNativePath's nothingThere). False when nothing is there (errno says
// why); nothingThere, when given, then tells whether not even a link is there.
bool StatOfPath(const std::string& path, std::string& native, struct stat& info, bool* nothingThere = nullptr);

}  // namespace morvex::posix
