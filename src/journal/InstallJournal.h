#pragma once
// The install journal: the file "install.journal" in the Backup folder, beside "backup.info", with the pre-install
// copies in the folder "install.journal.files" next to it. It is what lets a mod be put back as it was before an
// install, whether that install failed, was cut short by a crash or ended normally. One journal at a time: it belongs
// to the last install that got as far as making it.
//
// It lists every file of the mod the install changes or creates, each with the size and 64-bit hash of its bytes
// before the install (the copy "<n>.bak" holds those bytes, n counting the file lines from 1) or a note that it did not
// exist; once the install is complete, also the size and hash of what the install left in it, so that a later restore
// can tell a file someone changed since. And the folders of the mod the install makes, outermost first.
//
// The file is text of our own (UTF-8 after its mark, see OwnFileText; CR LF after every line); version 2 reads:
//
//   Morvex Unit Browser install journal
//   version 2
//   state installing                                 installing | complete | restoring
//   mod-name East Wind                               as the options name the mod; may be empty
//   mod-folder C:\Games\Rome\EastWind
//   unit roman hastati                               the unit's type
//   title Гастаты                                    the unit's title, as the user knows it; left out when unknown
//   date 01.02.2025                                  the user's short date format
//   history 0007 install                             the install's record (history/InstallRecord.h), or the record
//                                                    an uninstall takes out ("uninstall"); left out when none
//   progress                                         the install notes each file it comes to (below)
//   folder data\models_unit                          one line for each folder the install makes
//   file 4120:9c1f0e4b27d3a8f5 - data\export_descr_unit.txt
//   file absent - data\UI\units\gauls\#roman_hastati.TGA
//   end
//
// A file line is "file", what the file held before the install ("absent" or size:hash, the hash as 16 lower-case hex
// digits), what the install left ("-" until it is complete, then "absent" or size:hash) and the file's place in the
// mod (relative, "\" between folders, no "." or ".." and no ":"). A journal with the "progress" line is written again
// before the install changes a file, so that a put-back after a crash knows which files it came to: while it is
// installing, "-" then means the install has not touched the file, "?" that it was changing it (its new bytes not yet
// known) and a fingerprint what it left (or is about to rename into place). Without that line (an older journal, an
// uninstall's) "-" says nothing of how far it came. A journal is written whole through a temporary file
// and a rename, so on the disk it is either the old one or the new one; what an install notes as it goes is appended
// after "end" instead (see JournalNotes), each line on the disk before the change it announces, so that a last line a
// crash cut short is passed over: its change had not begun. Version 1 is the same with FNV-1a hashes in
// place of XXH64 (journal/FileFingerprint.h): it is still read, and written back in its own version.
//
// It is read as carefully as a package: a journal that is cut, damaged, of another version, or that names a place
// outside its mod fails with EJournalDamaged, whose message says so in Russian, and nothing is changed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/FileFingerprint.h"
#include "platform/Errors.h"
#include "platform/KeyValueLines.h"

namespace morvex {

// A journal that cannot be read whole, or a pre-install copy that is not what the journal says it is.
class EJournalDamaged : public Exception {
public:
    using Exception::Exception;
};

inline constexpr char kJournalName[] = "install.journal";
inline constexpr char kJournalCopiesFolder[] = "install.journal.files";
// Larger journals are refused before they are read: a real one lists a few lines for each faction of the unit.
inline constexpr std::uint64_t kMaxJournalBytes = 4 * 1024 * 1024;

enum class JournalState {
    Installing,  // written before the install's first change; not marked complete (yet)
    Complete,    // the install made its last change; every file's after is known
    Restoring,   // a restore of a complete install began: the mod is on its way back
};

struct JournalFile {
    std::string path;  // in the mod, relative, "\" between folders
    FileFingerprint before;
    // Known once the journal is complete; while installing, of a journal that notes progress, as soon as it is known.
    std::optional<FileFingerprint> after;
    // Of a journal that notes progress: the install came to this file (it may have changed it).
    bool reached = false;
};

struct InstallJournal {
    // The hash of every fingerprint in it, which its version follows: a journal is written in the version it was
    // read in.
    FingerprintHash hash = kCurrentFingerprintHash;
    JournalState state = JournalState::Installing;
    std::string modName;  // may be empty
    std::string modFolder;
    std::string unitType;
    std::string unitTitle;  // may be empty
    std::string date;
    // The record of the history this journal's work belongs to; empty for none (an older journal).
    std::string historyId;
    bool uninstall = false;                   // the work is the uninstall of that record, not an install
    bool notesProgress = false;               // written again before each change (the files' reached and after)
    std::vector<std::string> createdFolders;  // in the mod, relative, outermost first
    std::vector<JournalFile> files;
};

// The journal's places beside the program (exeFolder: its folder, no trailing delimiter except at a root). The copy of
// files[i] is number i + 1.
std::string JournalPath(const std::string& exeFolder);
std::string JournalCopiesPath(const std::string& exeFolder);
std::string JournalCopyPath(const std::string& exeFolder, std::size_t index);

std::string FormatJournal(const InstallJournal& journal);
// EJournalDamaged; journalPath only names the file in the message.
InstallJournal ParseJournal(std::string_view bytes, const std::string& journalPath = kJournalName);

// The journal beside the program, or nothing when there is none. EJournalDamaged, or the file's own failure ("Cannot
// open file %s") when it cannot be read.
std::optional<InstallJournal> ReadJournal(const std::string& exeFolder);
// Replaces the journal whole and puts it on the disk; EInOutError with the system's number.
void WriteJournal(const std::string& exeFolder, const InstallJournal& journal);
// What an install noted since the journal was last on the disk (written, as it was then), as the lines appended to it:
// "note <n> ?" when the install came to file line n, "note <n> <size:hash>" (or "absent") for what it left there, and
// "complete" once it is. Only for a journal that notes progress and was written while installing; a note the reader
// would call damaged is refused with an Exception.
std::string JournalNotes(const InstallJournal& written, const InstallJournal& now);
// Appends those notes to the journal on the disk and puts them there: one wait for the disk, where writing the journal
// again whole would take two and a rename. EInOutError with the system's number.
void AppendJournalNotes(const std::string& exeFolder, const InstallJournal& written, const InstallJournal& now);
// A file the caller wants made with the journal's own, in the same batch and before them: one wait for the disk for
// all of them rather than one each. A copy of from, or, where from is empty, exactly these bytes.
struct AlongsideFile {
    std::string to;
    std::string from;
    std::string bytes;
};
// Begins the journal of a change: lets an earlier journal go, copies every listed file of the mod that exists (noting
// what each held before), after the files alongside, and writes the journal. A copy or the journal that cannot be
// made fails with the system's message, and nothing of the journal stays: nothing of the mod has changed yet.
// The journal's copies are copies, or, for a change that only replaces and removes the mod's files whole and whose
// journal goes with it (an uninstall's), second names for the files' bytes where the system allows. A second name
// is not read again where the caller has just read the file, under the mod's lock: read holds what it found of each
// listed file, in the journal's order (nothing where it did not read one), and a file still of that size is taken to
// hold it.
enum class JournalCopies { Copied, SharedWhereAllowed };
void BeginJournal(InstallJournal& journal, const std::string& exeFolder,
                  const std::vector<AlongsideFile>& alongside = {}, JournalCopies kind = JournalCopies::Copied,
                  const std::vector<std::optional<FileFingerprint>>& read = {});
// Removes the journal, then its copies and their folder; never throws. A crash half-way leaves no journal without
// its copies.
void RemoveJournal(const std::string& exeFolder);

// The piece of the journal's lines that the history's records share: whether a path is a place in a mod (relative, "\"
// between names, none of them empty, "." or "..", and no "/" or ":" that would take it elsewhere).
bool IsPlaceInMod(std::string_view path);

// The key two places of the same file share: letter case folded as the file system folds it.
std::u16string JournalPathKey(const std::string& path);

}  // namespace morvex
