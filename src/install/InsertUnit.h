#pragma once
// The install: puts the unit of the package viewed last into a mod. Its stages run in a fixed order, each announced
// on the sink: the checks, the unit list entry, the name file, the copies of the model, textures and cards, the
// model entry. Before it changes a file of the mod it copies it into the Backup folder and notes it in the backup log.

#include "install/InstallRequest.h"
#include "install/InstallSink.h"

namespace morvex {

enum class InstallOutcome {
    Installed,   // every stage ran; the sink closed the dialog
    NoUnitType,  // the entry names no type: error box, the sink closed the dialog, nothing changed
    Refused,     // a check failed (a name, a duplicate, a missing or unreadable mod file): error box, nothing changed
};

// A failure of a file operation ends the install with the exception that carries the failure box's message; what
// was done before it stays done, and every file the install held open is closed.
InstallOutcome InsertUnit(InstallRequest request, InstallSink& sink);

}  // namespace morvex
