#pragma once
// What one file or folder name (a single component of a path) may be on the systems the program writes mods to. A
// mod is for a game that runs on Windows, so a name is held to Windows' rules, which are the stricter ones, on every
// system.

#include <cstddef>
#include <optional>
#include <string_view>

namespace morvex {

// The longest name a file system takes, as NativeNameLength counts it.
inline constexpr std::size_t kMaxFileNameLength = 255;

// The length of a name (a program text) as the system counts it: UTF-16 code units on Windows, the bytes of its UTF-8
// form elsewhere, so a Cyrillic name takes twice its letters there.
std::size_t NativeNameLength(std::string_view name);

// The first byte below 32 (the control characters, which no name may hold), or nothing.
std::optional<unsigned char> ControlCharacterIn(std::string_view name);

// Whether the name holds one of * ? " < > |, which Windows never lets a name hold (the path's own "\", "/" and ":"
// are left to IsPlainName).
bool HoldsCharacterWindowsForbids(std::string_view name);

// A name Windows takes for something else: one that ends in a space or a dot (they are dropped), or a device's name
// (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9), with an extension or without.
bool IsNameWindowsReserves(std::string_view name);

}  // namespace morvex
