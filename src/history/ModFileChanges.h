#pragma once
// The new versions of several files of a mod, put on the disk together as one batch of replacing files
// (platform/ReplacingFiles.h): one wait for the disk for them all rather than one each; each file takes its place
// (or goes) in the order given. Meant for a change whose journal holds a copy of every one of the files, so that a
// failure or a crash at any step is put back whole.

#include <optional>
#include <string>
#include <vector>

namespace morvex {

// What a change does to one file: new bytes, or nothing (the file goes).
struct FileChange {
    std::string path;  // in the mod, relative
    std::optional<std::string> bytes;
};

// A file that cannot be written, replaced or removed stops it with the file named (mod/WriteFailures.h) and the
// system's words as the cause; the files renamed before it are changed, the others are as they were.
void ApplyFileChanges(const std::string& modFolder, const std::vector<FileChange>& changes);

}  // namespace morvex
