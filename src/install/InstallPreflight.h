#pragma once
// The install as a dry run, changing nothing: every check the install makes before it changes the mod, then checks
// across the mod's files that catch a mod the game would not start with, and what each file the install writes in the
// mod would hold afterwards. The command line's "check" shows it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "install/InstallRequest.h"

namespace morvex {

enum class PreflightKind {
    InstallCheck,          // the install itself would refuse (its error box's text)
    ModelTypeInMod,        // the model name is already a "type" of the mod's model file (the install refuses it)
    DictionaryInUnitList,  // the dictionary name is already another unit's (the install refuses it)
    DictionaryKeyInNames,  // the dictionary name is already a key of the mod's name file
    FactionWithoutCards,   // the package has no card set for this faction
    SoldierWithoutComma,   // a soldier line the preparation would cut down to the model name
    InstalledBefore,       // an earlier install of the history put this unit type into the mod, and is there still
    Unreadable,            // a file of the mod the checks could not read
    FolderIsFile,          // a file stands where the install needs a folder
    UnknownOwnerFaction,   // an "ownership" faction the mod's factions file does not define
    TypeInOtherCase,       // the mod has a unit whose type differs only in letter case (a warning)
};

struct PreflightFinding {
    PreflightKind kind;
    std::string text;  // a program text

    // A warning says what the user should know; every other finding would stop the install or the game, or change
    // another unit.
    bool Warning() const { return kind == PreflightKind::TypeInOtherCase; }
};

struct PreflightFile {
    std::string path;                     // in the mod, relative, "\" between folders
    std::optional<std::uint64_t> before;  // nothing: absent now
    std::optional<std::uint64_t> after;   // nothing: still absent (a copy whose source is missing is skipped)
};

struct PreflightReport {
    bool installWouldRun = false;  // the install's own checks let it through
    std::vector<PreflightFinding> findings;
    // Only when the install would run: the mod's files it writes, in the order it first writes them, and the folders
    // it makes (outermost first).
    std::vector<PreflightFile> files;
    std::vector<std::string> newFolders;

    // The install would go through, and nothing found would stop the game or change another unit.
    bool Clear() const {
        for (const PreflightFinding& finding : findings) {
            if (!finding.Warning()) return false;
        }
        return installWouldRun;
    }
};

// What the install will find in the temp folder. The package's details write these files (names as they write them,
// with their sizes); any other file the install copies is taken as the temp folder holds it now, as the install
// would take what an earlier package left there.
struct PreflightPackage {
    std::size_t cardSets = 0;
    std::vector<std::pair<std::string, std::uint64_t>> extracted;
};

PreflightReport PreflightInstall(const InstallRequest& request, const PreflightPackage& package);

}  // namespace morvex
