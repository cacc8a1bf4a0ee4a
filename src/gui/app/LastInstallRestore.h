#pragma once
// The main window's restore button, once the last install is complete: its box keeps saying where the backups are and
// asks whether to put the mod back as it was before that install, naming the mod, the unit and the day. Files changed
// since the install are named, and put back only when the user says so a second time. An install that never ended,
// whose put-back the user declined at the start, is offered as the start offers it.

#include <string>

namespace morvex {

// Asks, and restores on Yes. False, having shown nothing, when there is no journal: the button then says where the
// backups are and that there is nothing to put back. A journal that cannot be read is shown in an error box; a restore
// that fails raises its failure.
bool OfferToRestoreLastInstall(const std::string& exeFolder, const std::string& backupsLine);

// Whether the restore button has something to do: an install to put back (unfinished, or complete and not taken out
// since), a journal whose damage it names, or the backup log of an install by an older version, which kept no
// history. After the last install was put back or uninstalled there is nothing, and the button says so by being off.
bool SomethingToRestore(const std::string& exeFolder);

}  // namespace morvex
