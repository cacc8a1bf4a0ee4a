#pragma once
// The backup copies of the mod's unit list and name file in the Backup folder ("export_descr_unit.txt",
// "export_units.txt"), which the user may take back by hand. They are made in the journal's batch of copies, before
// anything of the mod changes, so that they reach the disk with the journal's own copies and with the backup log that
// names them.

#include <vector>

#include "install/BackupLog.h"
#include "install/InstallRun.h"
#include "journal/InstallJournal.h"

namespace morvex {

// The copies to make of those of the two files that exist, each noted in the log.
std::vector<AlongsideFile> TextFileBackups(const InstallRun& run, BackupLog& log);

}  // namespace morvex
