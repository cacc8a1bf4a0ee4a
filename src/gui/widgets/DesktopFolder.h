#pragma once
// The user's desktop folder, where the settings dialog's folder trees start and where the library folder points
// when the options file cannot be read.

#include <string>
#include <string_view>

namespace morvex {

// On POSIX: the folder of XDG_DESKTOP_DIR in ~/.config/user-dirs.dirs, else ~/Desktop, else the home folder, each
// only when it exists. A program text.
std::string DesktopFolder();

// The desktop folder that a user-dirs.dirs text names ("$HOME/..." or an absolute path; the last assignment
// counts), as a native path; "" when it names none.
std::string XdgDesktopDir(std::string_view userDirs, const std::string& home);

}  // namespace morvex
