#pragma once
// The backup log "backup.info" in the Backup folder: which of the mod's text files the last install copied there.
// It is made anew by every install that gets past its checks and stays open until the install ends, so that every
// line written before a failure is in it. It replaces the earlier log whole when it is closed (also when a failure
// drops it): a process killed before then leaves the earlier log as it was.

#include <string>
#include <string_view>

#include "platform/TextFile.h"

namespace morvex {

inline constexpr char kBackupLogName[] = "backup.info";

class BackupLog {
public:
    // Starts the log with its header and today's date; the earlier one stays until Close.
    explicit BackupLog(const std::string& path);
    // A file of the mod that was backed up, by its bare name.
    void Note(std::string_view fileName);
    // Replaces the earlier log with this one. Text-file failures.
    void Close();

private:
    TextFileWriter file_;
};

}  // namespace morvex
