#pragma once
// The backup log "backup.info" in the Backup folder: which of the mod's text files the last install copied there.
// It is made anew by every install that gets past its checks. Its lines are all known before the mod changes, so it
// is written whole with the backup copies it names, in the journal's batch (JournalKeeper): a process killed before
// then leaves the earlier log as it was, never an empty or a cut one.

#include <string>
#include <string_view>

namespace morvex {

inline constexpr char kBackupLogName[] = "backup.info";

class BackupLog {
public:
    // Starts the log with its header and today's date. A date with a character outside Windows-1251 is refused,
    // naming path.
    explicit BackupLog(std::string path);
    // A file of the mod that was backed up, by its bare name.
    void Note(std::string_view fileName);

    const std::string& Path() const { return path_; }
    // The whole log: 8-bit text, every line ended with CR LF.
    const std::string& Bytes() const { return bytes_; }

private:
    void AddLine(std::string_view bytes);

    std::string path_;
    std::string bytes_;
};

}  // namespace morvex
