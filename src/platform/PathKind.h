#pragma once
// What stands at a path, told apart before a file is opened: a regular file can be read and replaced; a folder, a
// link that leads nowhere or in a loop, or a special file of the system (a pipe that blocks a reader forever, a
// device that never ends) cannot, and is refused with its own words.

#include <cstdint>
#include <string>

namespace morvex {

enum class PathKind {
    Missing,     // nothing there
    Regular,     // a file (or a link to one)
    Folder,      // a folder (or a link to one)
    DeadLink,    // a link to nothing
    LinkLoop,    // links that lead back to themselves
    SystemFile,  // a pipe, a device, a socket
};

struct PathInfo {
    PathKind kind = PathKind::Missing;
    std::uint64_t size = 0;  // of a regular file
};

// Follows links. Never throws.
PathInfo InfoOfPath(const std::string& path);

}  // namespace morvex
