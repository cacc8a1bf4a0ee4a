#pragma once
// Taking one install of the history (history/InstallRecord.h) out of its mod again, whatever was installed into the mod
// before or after it: the mod is left byte for byte as it would be had that install never been made.
//   - from a text file, the block the install appended goes (found by its bytes, at or before where it was written);
//   - from the name file, the lines it added go; a file whose line breaks it rewrote gets its earlier bytes back when
//     nothing else is left of the install's lines and those after it;
//   - a file it created goes, a file it replaced gets its earlier bytes back;
//   - the folders it made go when they are empty, and so do those of the mod's installs taken out before.
// Anything that would take a guess stops it before any change, each file named with why (a conflict): its block or
// lines changed since, a file it created or replaced that a later install of the history replaced again or that
// was changed since. The later install can be uninstalled first.
//
// The uninstall is journalled as an install is (journal/InstallJournal.h): a failure puts the mod back and raises
// EInstallPutBack; a run cut short is put back at the next start (journal/ModRestore.h), and the record then stays
// installed. It holds the program folder's lock and the mod's (install/ChangeLocks.h): EChangeBusy, nothing changed.
// Its journal takes the place of the last install's, so "restore" has nothing to put back after it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/InstallRecord.h"

namespace morvex {

enum class UninstallResult {
    Uninstalled,   // the install is out of its mod; its record says "uninstalled"
    NoSuchRecord,  // no record of that id: nothing changed
    NotInstalled,  // its record says it was uninstalled or put back already: nothing changed
    Conflicts,     // nothing changed; conflicts names each file and why
};

struct UninstallOutcome {
    UninstallResult result = UninstallResult::NoSuchRecord;
    std::optional<InstallRecord> record;  // as it was read under the locks
    std::vector<std::string> conflicts;   // program texts, one for each file: "data\...: why"
};

// id as NormalizedRecordId gives it. EJournalDamaged for a record or data file that cannot be read as written;
// Exception when an install or uninstall was left unfinished (its put-back comes first).
UninstallOutcome UninstallRecord(const std::string& exeFolder, const std::string& id);

// Removes the records of installs that were uninstalled or put back, with their copies, under the program folder's
// lock (EChangeBusy); the ids removed, oldest first. A record that cannot be read stays.
std::vector<std::string> PruneHistory(const std::string& exeFolder);

// The room the history takes in the Backup folder, in bytes: its records and their copies.
std::uint64_t HistoryBytes(const std::string& exeFolder);

// The records of the mod's installs that are in it now (state installed), oldest first.
std::vector<InstallRecord> InstalledIntoMod(const History& history, const std::string& modFolder);

}  // namespace morvex
