#pragma once
// Putting a mod back as it was before the last install, from the install journal (journal/InstallJournal.h) that
// every install keeps in the Backup folder. For the program's next start after an install that never ended, for the
// main window's restore button and for "morvex restore". No windows here: the callers ask the user.
//
// The states of the last install, as its journal tells them:
//   - no journal: nothing to put back (no install yet, or the last one failed and the install put its mod back
//     itself, or its mod was put back since);
//   - unfinished (NeedsPutBack): an install stopped half-way (killed, a crash, a power cut), or a restore did. The
//     mod may hold some of the install's changes: PutBackUnfinishedInstall puts it back exactly;
//   - complete: the install ended normally. RestoreLastInstall puts the mod back, unless someone changed one of its
//     files since (bytes that are neither what the install left nor what the file held before it).
//
// Every put-back is journalled: the journal stays until the last file is back (a restore of a complete install first
// marks it "restoring"), so a put-back that is itself cut short is finished by the next one. When it is done the
// journal and its copies are gone.
//
//   // at start-up
//   if (const std::optional<LastInstall> last = ReadLastInstall(exeFolder); last && last->NeedsPutBack()) {
//       if (AskYesNo(... last->ModTitle() ...)) PutBackUnfinishedInstall(exeFolder);
//   }
//   // a restore command
//   const RestoreOutcome outcome =
//       RestoreLastInstall(exeFolder, force ? RestoreMode::Force : RestoreMode::UnlessChanged);
//   if (outcome.result == RestoreResult::ChangedSince) ... list outcome.changedSinceInstall: nothing changed ...
//
// exeFolder is the folder of the program, without a trailing delimiter except at a root (the journal is in its
// "Backup" folder). Failures:
//   - EJournalDamaged (Russian message) when the journal cannot be read whole or a pre-install copy is missing or not
//     what the journal says: checked before the first change, so nothing has changed;
//   - a file that cannot be put back ("I/O error 32" while the game holds it, ...): the file named, with that cause;
//     the journal stays, and the next put-back takes up from there;
//   - a complete install's restore while another program folder's change of the same mod is unfinished: that folder
//     named, nothing changed.

#include <optional>
#include <string>
#include <vector>

#include "journal/InstallJournal.h"

namespace morvex {

struct LastInstall {
    JournalState state = JournalState::Installing;
    std::string modName;             // as the options name the mod; empty when the install was not given one
    std::string modFolder;           // the mod's folder, as the install was given it
    std::string unitType;            // the unit's type
    std::string unitTitle;           // the unit's title as the user knows it; empty when the install did not know it
    std::string date;                // the day of the install, in the user's short date format
    std::vector<std::string> files;  // the mod's files the install changes or creates, relative to modFolder
    bool uninstall = false;  // the journal is an uninstall's (history/Uninstall.h): its put-back keeps the install in

    bool NeedsPutBack() const { return state != JournalState::Complete; }
    bool operator==(const LastInstall&) const = default;
    // The unit as a message names it: its title, or its type when the title is not known.
    const std::string& UnitName() const { return unitTitle.empty() ? unitType : unitTitle; }
    // The mod as a message names it: its name and, in brackets, its folder; the folder alone when it has no name.
    std::string ModTitle() const;
};

// The last install as its journal tells it; nothing when there is no journal. EJournalDamaged.
std::optional<LastInstall> ReadLastInstall(const std::string& exeFolder);

// Puts the mod of an unfinished install (or restore) back exactly as it was before that install, then removes the
// journal. False, and nothing changed, when there is no journal or the install is complete.
bool PutBackUnfinishedInstall(const std::string& exeFolder);

// The files (relative to the mod's folder) of a complete install whose bytes are now neither what the install left
// nor what they held before it: someone changed them since. Empty for an unfinished install or none.
std::vector<std::string> FilesChangedSinceInstall(const std::string& exeFolder);

enum class RestoreMode {
    UnlessChanged,  // a complete install whose files changed since is left alone
    Force,          // put back all the same: the changes made since are lost
};
enum class RestoreResult {
    Restored,          // the mod is as it was before the last install; the journal is gone
    NothingToRestore,  // no journal
    ChangedSince,      // UnlessChanged, and files changed since: nothing changed
    NotTheOneAsked,    // the journal no longer tells the install the caller asked about: nothing changed
};
struct RestoreOutcome {
    RestoreResult result = RestoreResult::NothingToRestore;
    // The install put back (or not, for ChangedSince) as its journal told it under the locks; unset for
    // NothingToRestore.
    std::optional<LastInstall> install;
    // The files changed since a complete install, relative to the mod's folder, also when forced; always empty for
    // an unfinished one.
    std::vector<std::string> changedSinceInstall;
};

// Puts the mod of the last install back as it was before it, complete or not.
//
// The put-backs hold the program folder's lock and the mod's (install/ChangeLocks.h) from reading the journal to
// removing it: EChangeBusy, nothing changed, when another operation keeps them longer than a short wait.
// asked, when given, is the install the user was asked about: another process may have installed or restored since.
RestoreOutcome RestoreLastInstall(const std::string& exeFolder, RestoreMode mode, const LastInstall* asked = nullptr);

}  // namespace morvex
