#pragma once
// The main window's restore button, once the last install is complete: its box keeps saying where the backups are and
// asks whether to put the mod back as it was before that install, naming the mod, the unit and the day. Files changed
// since the install are named, and put back only when the user says so a second time.

#include <string>

namespace morvex {

// Asks, and restores on Yes. False, having shown nothing, when there is no journal of a complete install: the button
// then shows its box as it always did. A journal that cannot be read is shown in an error box; a restore that fails
// raises its failure.
bool OfferToRestoreLastInstall(const std::string& exeFolder, const std::string& backupsLine);

}  // namespace morvex
