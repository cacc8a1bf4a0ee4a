#pragma once
// The program's texts and paths are UTF-8 in memory, on every system. The 8-bit files of the game's format (the unit
// list, the model file, the options file, the backup log) and a package's 8-bit strings are Windows-1251, the code
// page of the format's Russian texts, whatever code page the system has: they are converted at their own edge, here.

#include <optional>
#include <string>
#include <string_view>

namespace morvex {

// A byte that belongs to no well-formed sequence becomes U+FFFD, a lone surrogate too.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);

std::string Windows1251ToUtf8(std::string_view bytes);
// A character Windows-1251 lacks (an ill-formed byte too) becomes "?": only for texts that may lose one, such as a
// log line; a mod's data goes through the check below first.
std::string Utf8ToWindows1251(std::string_view text);
// The first character of the text that Windows-1251 lacks, as UTF-8; nothing when it holds them all.
std::optional<std::string> FirstCharacterOutsideWindows1251(std::string_view text);

// The files of our own line formats (the install journal, the history's records) are UTF-8 after the mark EF BB BF,
// so that every path stays whole; a file without the mark is one an earlier version wrote, in Windows-1251. The
// mark also keeps an earlier version from taking a new file for one of its own.
std::string OwnFileText(std::string_view bytes);
std::string OwnFileBytes(std::string_view text);

// The UTF-8 decoding of packages: a byte below 0x80 stands alone; any other byte starts a sequence of two bytes, or
// of three when it also has bit 0x20 set; every following byte must be 10xxxxxx. A cut or broken sequence makes the
// whole text empty.
std::u16string DecodePackageUtf8(std::string_view bytes);

}  // namespace morvex
