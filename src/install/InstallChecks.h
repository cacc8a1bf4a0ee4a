#pragma once
// The install's checks, made before it changes anything: the unit's type and the names that become file names, the
// texts of the mod's 8-bit files, the kinds of the mod's files, a unit of the same type already in the mod, the mod's
// files that the later stages need as they are, files the system keeps from writing, an unfinished change, and names
// another of the mod's things has. The install and its dry run make them from one list, in one order. A check changes
// nothing and shows nothing: it says why it refuses, and the install's caller shows that once no lock is held.

#include <optional>
#include <string>
#include <vector>

#include "install/InsertUnit.h"
#include "install/InstallRun.h"
#include "install/NameClashes.h"

namespace morvex {

enum class InstallCheck {
    UnitAndNames,         // a type line; a suffix and names the files and the journal can take
    EightBitTexts,        // texts for the 8-bit files all in Windows-1251
    ModFileKinds,         // the mod's files are of kinds the install can read and write
    NotInMod,             // no unit of the mod has the unit's type
    ModFiles,             // the name file (UTF-16) and the model file are there
    ModFilesWritable,     // the system lets the install write every file it changes
    NoUnfinishedInstall,  // no earlier install or uninstall waits to be put back, here or from another program folder
    NamesFree,            // no model or unit of the mod has the unit's model or dictionary name
};

struct CheckRefusal {
    InstallCheck check;
    InstallRefusal refusal;
    std::optional<NameClashKind> clash;  // for NamesFree: which name the mod has already
};

struct InstallCheckResults {
    std::string unitType;  // from the unit entry's type line; empty when it has none
    std::string dictName;  // from its dictionary line; may be empty
    // In the list's order. The install stops at the first; the dry run goes on where the later checks can still read
    // the mod safely.
    std::vector<CheckRefusal> refusals;
};

enum class CheckMode {
    FirstRefusal,  // the install's: the first refusal ends the list; a failure to read a file ends the install
    Every,         // the dry run's: every refusal, a failure to read a file being one
};

InstallCheckResults RunInstallChecks(const InstallRun& run, CheckMode mode);

// Two checks of the list on their own, for a caller that looks at one of them (the unit list's fuzzing).
std::optional<InstallRefusal> CheckUnitAndNames(const InstallRun& run, const InstallCheckResults& found);
// A text-file failure ("File not found", ...) is raised.
std::optional<InstallRefusal> CheckNotInMod(const InstallRun& run, const std::string& unitType);

}  // namespace morvex
