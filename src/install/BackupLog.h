#pragma once
// The backup log "backup.info" in the Backup folder: which of the mod's text files the last install copied there.
// It is made anew by every install that gets past its checks and stays open until the install ends, so that every
// line written before a failure is in it.

#include <string>
#include <string_view>

#include "platform/TextFile.h"

namespace morvex {

inline constexpr char kBackupLogName[] = "backup.info";

class BackupLog {
public:
    // Creates the log, replacing an earlier one, with its header and today's date. Text-file failures.
    explicit BackupLog(const std::string& path);
    // A file of the mod that was backed up, by its bare name.
    void Note(std::string_view fileName);
    void Close();

private:
    TextFileWriter file_;
};

}  // namespace morvex
