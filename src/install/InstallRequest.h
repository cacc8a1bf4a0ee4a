#pragma once
// What an install is told: everything the install dialog and the main window hold for it, gathered into a plain
// record so that the install itself needs no window.

#include <string>
#include <vector>

namespace morvex {

// How the model's and the textures' paths are written into the model entry.
enum class PathMode {
    SwitchModFolder,  // behind the switch-mod folder's name
    Relative,         // from the mod's own folder
};

struct InstallRequest {
    std::string modFolder;  // the chosen mod's folder; the mod's files are this folder + "\" + a relative name
    std::string modName;    // the mod's name in the options, for the journal's messages; may be empty
    std::string exeFolder;  // the folder the program runs from, with its "Backup" and "temp" folders
    std::string unitTitle;  // the unit's title as the windows show it, for the journal's messages; may be empty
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
    // refused when the folder holds another. Empty: the temp folder is taken as it is.
    std::string tempMark;
};

}  // namespace morvex
