#pragma once
// What the dry run finds in the shape of the mod itself, beyond the install's own checks: a file standing where the
// install needs a folder, an owner faction the mod does not define, and a unit whose type differs from this one's
// only in letter case.

#include <vector>

#include "install/InstallPreflight.h"
#include "install/InstallRun.h"

namespace morvex {

// The mod's file that defines its factions, relative to its folder.
inline constexpr char kFactionsFile[] = "data\\descr_sm_factions.txt";

// Each folder on the way to a file the install writes that is a file instead (FolderIsFile).
void FindFilesInFoldersPlace(const InstallRun& run, std::vector<PreflightFinding>& findings);
// Each faction of the entry's "ownership" lines that no "faction" line of the mod's factions file names, letter case
// aside (UnknownOwnerFaction); nothing when the mod has no such file. Text-file failures.
void FindUnknownOwners(const InstallRun& run, std::vector<PreflightFinding>& findings);
// A "type" line of the mod's unit list that names the unit's type in other letter case (TypeInOtherCase, a warning:
// the install goes on). Text-file failures.
void FindTypeInOtherCase(const InstallRun& run, std::vector<PreflightFinding>& findings);

}  // namespace morvex
