#pragma once
// The record an install leaves in the history (history/InstallRecord.h), made once its last change is in the mod and
// before its journal is marked complete: from the journal's pre-install copies and the mod's files as the install
// left them. What changed in each file is told from the bytes themselves:
//   - a file that was not there: created;
//   - the name file (UTF-16): the lines after its earlier last line; when the install also rewrote its line breaks,
//     the earlier bytes are kept as well;
//   - a file whose earlier bytes are all still at its start: the block appended after them;
//   - any other: replaced, with its earlier bytes kept.
// A file the install left as it was is not recorded.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/InstallJournal.h"

namespace morvex {

// The bytes a stage left in a text file it wrote whole, and the fingerprint of their first bytes, as many as the file
// had before, when it was made as they were hashed: the record then need not hash them again.
struct HeldText {
    std::string bytes;
    std::optional<FileFingerprint> start;
};

// journal.historyId names the record; package is the package's file name (may be empty). A file's fingerprint after
// the install is taken from the journal when it has one; the others are found here and set in the journal, each text
// file's from the one read the record makes of it, or from held, the bytes the install left in them by JournalPathKey,
// for those whose fingerprint the journal has. Failures are the file operations' own (EInOutError, "Cannot open
// file %s", ...): the install then puts the mod back.
void RecordInstall(const std::string& exeFolder, InstallJournal& journal, const std::string& package,
                   std::map<std::u16string, HeldText> held = {});

// The lines as "<n>.add" holds them: UTF-16LE, each followed by CR LF.
std::string AddedLinesBytes(const std::vector<std::u16string>& lines);
std::vector<std::u16string> AddedLinesOf(std::string_view bytes);

}  // namespace morvex
