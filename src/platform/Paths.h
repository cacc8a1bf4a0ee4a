#pragma once
// Path texts are built the Windows way ("\temp\", "data\text\export_units.txt"). These helpers take them apart;
// only the platform layer turns them into paths on the disk.

#include <string>
#include <string_view>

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

// Compares two file names as the file system does: without regard to letter case (on POSIX, of ASCII and Cyrillic
// letters; on Windows, as the system itself compares them).
bool SameFileName(const std::string& a, const std::string& b);
bool SameFileNameUtf16(std::u16string_view a, std::u16string_view b);

// The native form of a path text for the disk. On POSIX: both delimiters separate, the text becomes UTF-8, and each
// component that does not exist in its exact case is matched without regard to case against its folder (the exact
// name wins, then the first in sorted order); components that match nothing keep the case they were given.
std::string ToNativePath(const std::string& path);

}  // namespace morvex
