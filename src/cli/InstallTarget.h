#pragma once
// Where an install goes, as the install dialog's choices say it: the mod (by its folder, or by its name in the
// options file the windows share) and how the model entry writes its paths.

#include <string>

#include "cli/CommandLine.h"
#include "install/InstallRequest.h"

namespace morvex::cli {

struct InstallTargetOptions {
    std::string mod;      // a folder, as the user wrote it (UTF-8)
    std::string modName;  // a name in options.ini (UTF-8)
    std::string switchFolder;
    bool relative = false;
    std::string suffix;  // UTF-8; empty: the unit as it is
};

// --mod FOLDER | --mod-name NAME, exactly one.
void AddModOptions(Command& command, InstallTargetOptions& options);
// The same, --switch-folder NAME | --relative, at most one, and --suffix S.
void AddInstallTargetOptions(Command& command, InstallTargetOptions& options);

// The choices the install dialog would hold.
using InstallTarget = InstallChoices;

// The dialog's default path mode is the switch-mod folder named after the mod folder's last component. A folder given
// on the command line is made absolute, without "." and ".." and without a delimiter at its end, so that its last
// component is the mod's own name; options.ini, when it lists that folder, gives its name. A name not in options.ini
// fails. exeFolder is the program's folder, with the options file.
InstallTarget ResolveInstallTarget(const InstallTargetOptions& options, const std::string& exeFolder);

// A folder the user named on the command line: taken from the current folder when relative, as AbsolutePath gives it.
std::string AbsoluteFolder(const std::string& folder);

}  // namespace morvex::cli
