#pragma once
// Path texts are built the Windows way ("\temp\", "data\text\export_units.txt"). These helpers take them apart;
// only the platform layer turns them into paths on the disk.

#include <string>
#include <string_view>
#include <vector>

namespace morvex {

bool IsPathDelimiter(char c);  // "\" and, as the system also accepts it, "/"

// The text before the last delimiter or ":", keeping the delimiter when it follows ":" or stands first.
std::string FolderOf(const std::string& path);
// The text after the last delimiter or ":".
std::string LastComponent(const std::string& path);
// The text after the last "." of the last component, without the dot; "" when there is none.
std::string ExtensionOf(const std::string& path);

// The folder of the executable: its path cut before the last delimiter, keeping that delimiter at a root
// (C:\x.exe gives C:\, /x gives /, C:\Tools\x.exe gives C:\Tools).
std::string ExeFolderOf(const std::string& executablePath);

// The name inside the folder: joined with the system's own delimiter ("\" on Windows, "/" elsewhere, as the system
// spells the folders it hands out), or with none when the folder already ends with one.
std::string JoinPath(const std::string& folder, const std::string& name);
// A path as the user reads it on this system: every delimiter the system's own.
std::string ShownPath(std::string path);

// A path taken apart into its root ("/", "C:\", "C:" or "" for a relative path) and the names below it; runs of
// delimiters count as one.
struct PathParts {
    std::string root;
    std::vector<std::string> components;
};
PathParts SplitPath(const std::string& path);

// The path made absolute: a relative one is taken from base (itself absolute); "." and ".." are taken out, and there
// is no delimiter at its end (a root excepted).
std::string AbsolutePath(const std::string& base, const std::string& path);

// The native form of a path text for the disk. On POSIX: both delimiters separate, the text becomes UTF-8, and each
// component that does not exist in its exact case is matched without regard to case against its folder (the exact
// name wins, then the first in sorted order); components that match nothing keep the case they were given.
std::string ToNativePath(const std::string& path);

}  // namespace morvex
