#pragma once
// Every failure text of the platform layer, in one place. Formatted texts take the value for their %s or %d.

#include <string>

namespace morvex::messages {

// "File not found", "I/O error 112", ... for a Windows system error number on a text file.
std::string InOutError(int errorCode);

std::string CannotOpenFile(const std::string& path);    // "Cannot open file %s"
std::string CannotCreateFile(const std::string& path);  // "Cannot create file %s"
std::string NotAValidInteger(const std::string& text);  // "'%s' is not a valid integer value"
// The character cannot go into the 8-bit file: its code page, Windows-1251, lacks it.
std::string CharacterOutsideCodePage(const std::string& path, const std::string& character);
std::string UnknownPictureExtension(const std::string& extension);  // "Unknown picture file extension (.%s)"

inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kStreamWriteError = "Stream write error";
inline constexpr const char* kInvalidPropertyValue = "Invalid property value";
inline constexpr const char* kOutOfMemoryExpandingStream = "Out of memory while expanding memory stream";

}  // namespace morvex::messages
