#pragma once
// Word to the program's other copies that a mod is half-changed. A journal of this program folder that is not complete
// (an install or uninstall cut short, a restore under way) leaves a mark in the user's state folder, named after the
// mod's folder, that names the program folder holding the journal. Another copy of the program, unpacked elsewhere,
// finds the mark before it changes that mod and is refused until the mod is put back there: its own install would
// otherwise be undone, or undo the put-back, since the mod's lock is free while no program runs.
//
// The mark is one file of three lines (8-bit text, CR LF):
//
//   Morvex Unit Browser unfinished change
//   program-folder C:\Games\Morvex
//   mod-folder C:\Games\Rome\EastWind
//
// A mark whose program folder no longer holds an unfinished journal for the mod is a leftover and goes.

#include <optional>
#include <string>

namespace morvex {

class ReplacingFiles;

// The mark's file for a mod; "" when the user has no state folder.
std::string UnfinishedChangeMarkPath(const std::string& modFolder);

// Leaves the mark, before the journal that needs it is written; EInOutError when it cannot be written.
void MarkUnfinishedChange(const std::string& exeFolder, const std::string& modFolder);
// The same as the next step of a batch that puts it on the disk with other files: its path, or "" when no mark is
// written (this folder's stands already, or the user has no state folder). A failure to begin it names its file; the
// caller names it when the batch's commit fails at its path.
std::string MarkUnfinishedChangeIn(ReplacingFiles& batch, const std::string& exeFolder, const std::string& modFolder);
// Takes away the mark of this program folder, if it is there; never throws.
void ClearUnfinishedChange(const std::string& exeFolder, const std::string& modFolder);

// The other program folder whose unfinished journal names this mod; nothing when there is none (a leftover mark is
// removed on the way).
std::optional<std::string> OtherFolderChangingMod(const std::string& modFolder, const std::string& exeFolder);

}  // namespace morvex
