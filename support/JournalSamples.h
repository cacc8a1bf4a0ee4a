#pragma once
// Install journals for tests and for the journal reader's fuzz seeds, made by real installs into fixture mods.
//
//   InsertUnit(request, sink);                 // a complete install leaves a complete journal
//   MarkJournalUnfinished(program.Text());     // as if the program had stopped just before its last step
//   ... the next start offers to put the mod back ...

#include <string>
#include <utility>
#include <vector>

namespace morvex::test {

// Rewrites the complete journal beside the program as an unfinished one, the way it stood before the install's
// last step: the mod holds every change, and a put-back must take them all out.
void MarkJournalUnfinished(const std::string& exeFolder);

// Rewrites the journal beside the program and the record it names as the first version of the program wrote them:
// each fingerprint in that version's hash, of the same bytes. Right after an install, while the mod holds what the
// install left.
void RewriteLastInstallAsFirstVersion(const std::string& exeFolder);

// Journals as they are found in the Backup folder, by a name for each: an unfinished, a complete and a restoring
// one of a real install with two factions, and smaller ones of our own.
std::vector<std::pair<std::string, std::string>> SampleJournals();
// Install records as they are found in the history: the record of a real install with two factions, in the current
// version and in the first, and one of an uninstalled install of a unit whose entry replaced a file.
std::vector<std::pair<std::string, std::string>> SampleRecords();

}  // namespace morvex::test
