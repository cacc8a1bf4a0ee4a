#pragma once
// The install's checks, made before it changes anything: the unit's type and the names that become file names, a
// unit of the same type already in the mod, and the mod's files that the later stages need as they are.

#include <optional>

#include "install/InsertUnit.h"
#include "install/InstallRun.h"

namespace morvex {

// Each shows its error box and gives the install's outcome when the install must end there; nothing when it goes on.

// Sets run.unitType. A suffix must be one the names can take (install/InstallSuffix.h); every name the install writes
// into the mod and the journal must be one it can keep (InstallNames).
std::optional<InstallOutcome> CheckUnitAndNames(InstallRun& run);
// Every text the install writes into the mod's 8-bit files (the unit entry, the model entry and the names it puts in
// that) is one Windows-1251 holds: a character it lacks would become another in the game's files.
std::optional<InstallOutcome> CheckEightBitTexts(const InstallRun& run);
// No "type" line of the mod's unit list names run.unitType. Text-file failures ("File not found", ...).
std::optional<InstallOutcome> CheckNotInMod(const InstallRun& run);
// No model of the mod has the unit's model name and no unit of it its dictionary name (install/NameClashes.h).
std::optional<InstallOutcome> CheckNamesFree(const InstallRun& run);
// The name file exists and is UTF-16 with its mark, or shorter than the mark; the model file exists. Otherwise the
// install would stop after it has changed the unit list, and leave a mod the game cannot start.
std::optional<InstallOutcome> CheckModFiles(const InstallRun& run);
// Every file of the mod the install would change can be written now: one the system keeps from writing (read-only,
// immutable) would stop the install half-way.
std::optional<InstallOutcome> CheckModFilesWritable(const InstallRun& run);
// The mod's files are of kinds the install can read and write (install/ModFileKinds.h); first of the mod's checks,
// before any of its files is opened.
std::optional<InstallOutcome> CheckModFileKinds(const InstallRun& run);
// The last install's journal, when there is one, is complete: a journal that still waits for its mod to be put back
// (or cannot be read) is not replaced by a new one, or that mod could never be put back. Nor does the install go into
// a mod that another program folder left half-changed (journal/UnfinishedChangeMark.h).
std::optional<InstallOutcome> CheckNoUnfinishedInstall(const InstallRun& run);

}  // namespace morvex
