#pragma once
// What an install is told: everything the install dialog and the main window hold for it, gathered into a plain
// record so that the install itself needs no window; and the one function that gathers it.

#include <string>
#include <vector>

#include "imaging/Bitmap.h"
#include "package/ViewedPackage.h"

namespace morvex {

// How the model's and the textures' paths are written into the model entry.
enum class PathMode {
    SwitchModFolder,  // behind the switch-mod folder's name
    Relative,         // from the mod's own folder
};

struct InstallRequest {
    std::string modFolder;    // the chosen mod's folder; the mod's files are this folder + "\" + a relative name
    std::string modName;      // the mod's name in the options, for the journal's messages; may be empty
    std::string exeFolder;    // the folder the program runs from, with its "Backup" and "temp" folders
    std::string unitTitle;    // the unit's title as the windows show it, for the journal's messages; may be empty
    std::string packageFile;  // the package's file name without its folder, for the install history; may be empty
    std::vector<std::string> modelEntryLines;  // the model entry text block
    std::vector<std::string> unitEntryLines;   // the unit list entry text block
    std::vector<std::string> unitNameLines;    // the name lines text block
    std::string modelName;
    std::string skeletonName;
    std::vector<std::string> factions;  // in package order; the cards go with them by position
    PathMode pathMode = PathMode::SwitchModFolder;
    std::string switchModFolder;  // the folder name the switch-mod mode writes
    // The mark of the extraction the files in the temp folder come from (install/TempExtraction.h); the install is
    // refused when another extraction has written there since. Empty: the temp folder is taken as it is.
    std::string tempMark;
    // The suffix the unit's names were given, to be installed as a copy of its own (install/InstallSuffix.h); empty
    // for the unit as it is.
    std::string suffix;
    // Its refusals name the command line's way out (--suffix) instead of the install dialog's.
    bool fromCommandLine = false;
};

// Where the user asks for it to go, and how the model entry writes its paths.
struct InstallChoices {
    std::string modFolder;
    std::string modName;  // as the options name the mod; empty for a folder they do not list
    PathMode pathMode = PathMode::SwitchModFolder;
    std::string switchModFolder;
    std::string suffix;  // the unit installed as a copy with this suffix; empty: as it is
};

// The request of the install dialog, of "morvex install" and of "morvex check" alike, for a program running from
// exeFolder, taking the unit's title and file, the three text blocks, the model's names and the faction list of the
// package. Its tempMark is left empty, for the caller that extracted the package to set. The suffix, when there is
// one, is applied (ApplySuffix). The install needs a card it can show: a package whose dialog card cannot be loaded
// is refused with the picture's failure (InstallDialogCard).
InstallRequest MakeInstallRequest(const std::string& exeFolder, const ViewedPackage& package,
                                  const InstallChoices& choices);

// The card the install dialog shows for the package, for a program running from exeFolder: the picture's failures
// when it cannot be loaded. An empty picture for a unit no dialog shows (DialogCard::NotShown).
Bitmap InstallDialogCard(const std::string& exeFolder, const ViewedPackage& package);

}  // namespace morvex
