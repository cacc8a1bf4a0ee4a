#pragma once
// How the program compares file names: without regard to letter case, as the Windows file system does. The one rule
// behind the path lookup off Windows, the file list's mask and its order, and every "same file?" question.

#include <string>
#include <string_view>

namespace morvex {

// The letter in the case names are compared in (lower case). Knows the letters of the code pages users run the
// program under: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; any other code unit is itself.
char16_t FoldFileNameCase(char16_t c);

bool SameFileName(const std::string& a, const std::string& b);
// The name in that one case, as UTF-16: two names are the same file name exactly when their keys are equal, so that a
// set of keys finds a name among many without comparing it with each.
std::u16string FileNameKey(const std::string& name);
bool SameFileNameUtf16(std::u16string_view a, std::u16string_view b);

// The order of the folder views: without regard to letter case; names that differ only in case keep a fixed order
// by their bytes.
bool FileNameLess(const std::string& a, const std::string& b);

}  // namespace morvex
