#pragma once
// The install: puts the unit of the package viewed last into a mod. Its stages run in a fixed order, each announced
// on the sink: the checks, the unit list entry, the name file, the copies of the model, textures and cards, the
// model entry. Before it changes a file of the mod it copies it into the Backup folder and notes it in the backup log.
//
// Before its first change it also writes the install journal (journal/InstallJournal.h) with a copy of every mod file
// it will change, so that it either ends with all of its changes made or leaves the mod as it was: a failure after the
// first change puts every file back (files it created are removed, and so are the folders it made when they are
// empty), and a run cut short (a crash, a power cut) is put back from the journal at the program's next start
// (journal/ModRestore.h). The journal of a complete install stays, so that a later restore can put the mod back.

#include <string>

#include "install/InstallRequest.h"
#include "install/InstallSink.h"
#include "journal/PutBackFailure.h"
#include "platform/Errors.h"

namespace morvex {

class ProgramFolderLock;

enum class InstallOutcome {
    Installed,   // every stage ran; the sink closed the dialog
    NoUnitType,  // the entry names no type: error box, the dialog closes, nothing changed
    // A check failed (a name, a duplicate, a missing or unreadable mod file, an earlier install whose mod was never
    // put back): error box, nothing changed
    Refused,
};

// Why the install would not go in: the error box's text, and the outcome it ends with.
struct InstallRefusal {
    InstallOutcome outcome = InstallOutcome::Refused;
    std::string why;
};

struct InstallResult {
    InstallOutcome outcome = InstallOutcome::Refused;
    std::string refusal;  // the error box's text when it was refused
};

// A failure of a file operation ends the install with the exception that carries the failure box's message. Before
// the first change (the backup log, the pre-install copies, the journal) nothing of the mod has changed and the
// message is the failure's own; after it, it is an EInstallPutBack. Every file the install held open is closed.
//
// It holds the program folder's lock and the mod's (install/ChangeLocks.h) from its first check until the journal is
// complete; one of them taken elsewhere for longer than a short wait refuses it with EChangeBusy, nothing changed.
// Files in the temp folder from an extraction other than request.tempMark's refuse it.
//
// A refusal is returned, not shown: the caller shows it once the locks are released, so that a box left open keeps
// no other operation waiting. The sink's Refused is never called.
InstallResult TryInsertUnit(InstallRequest request, InstallSink& sink);
// The same, for a caller that holds the program folder's lock already, since it extracted the package: its refusal is
// for the caller to show after it has released that lock.
InstallResult TryInsertUnit(InstallRequest request, InstallSink& sink, ProgramFolderLock& held);
// The install whose refusal the sink's Refused shows, after the locks are released.
InstallOutcome InsertUnit(InstallRequest request, InstallSink& sink);

}  // namespace morvex
