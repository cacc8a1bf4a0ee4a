#pragma once
// The install history: a record of every complete install, kept in the Backup folder beside the program until the
// user prunes it, so that any one install can be taken out again later (history/Uninstall.h), whatever was installed
// before or after it, and into whichever mod.
//
// Each record is a folder "Backup\history\<id>" holding the file "install.record" and the bytes the record needs:
// "<n>.add" for what the install added to the nth file (the block it appended to a text file; the name lines it added,
// UTF-16LE, each followed by CR LF), "<n>.bak" for what the nth file held before (a file the install replaced). Ids
// are counted up from 0001 and never given twice: when records are pruned, "Backup\history\last-id" keeps the highest
// id there was.
//
// The record file is text of our own (UTF-8 after its mark, see OwnFileText; CR LF after every line); version 2 reads:
//
//   Morvex Unit Browser install record
//   version 2
//   state installed                        installed | uninstalled | put-back
//   date 2025-02-01 14:05                  local date and time of the install
//   mod-name East Wind                     may be empty
//   mod-folder C:\Games\Rome\EastWind
//   unit roman_hastati                     the unit's type
//   title Гастаты                          may be empty
//   package roman_hastati.morvex           the package's file name; may be empty
//   folder data\models_unit                one line for each folder the install made, outermost first
//   file appended 4120 1890:9c1f0e4b27d3a8f5 - 6010:0d3c... data\export_descr_unit.txt
//   file lines-added 212 96:... - 21000:... data\text\export_units.txt
//   file created - - - 120:... data\models_unit\Morvex_importer\test.CAS
//   file replaced - - 80:... 120:... data\UI\units\gauls\#test.TGA
//   end
//
// A file line is "file", the change, where it was made (the block's byte offset; the index of the first added line;
// "-"), what "<n>.add" holds ("-" when none), what "<n>.bak" holds ("-" when none), what the install left in the file,
// and the file's place in the mod. A name file whose line breaks the install rewrote keeps its earlier bytes in
// "<n>.bak" too. Fingerprints and places are as in the install journal (journal/InstallJournal.h); as there, version
// 1 is the same with FNV-1a hashes, still read and written back in its own version.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/InstallJournal.h"

namespace morvex {

inline constexpr char kHistoryFolder[] = "history";
inline constexpr char kRecordName[] = "install.record";

enum class RecordState {
    Installed,    // what the install put in is in the mod
    Uninstalled,  // taken out again by an uninstall
    PutBack,      // the mod was put back as it was before it (a restore, or the put-back of a run cut short)
};

enum class RecordChange {
    Appended,    // a block of bytes after the file's earlier last byte
    LinesAdded,  // lines after the name file's earlier last line
    Created,     // the file was not there before
    Replaced,    // the file's earlier bytes, replaced whole
};

struct RecordFile {
    RecordChange change = RecordChange::Created;
    std::uint64_t where = 0;                 // Appended: the block's offset; LinesAdded: the first added line's index
    std::optional<FileFingerprint> added;    // Appended, LinesAdded: what "<n>.add" holds
    std::optional<FileFingerprint> earlier;  // Replaced, and a rewritten name file: what "<n>.bak" holds
    FileFingerprint after;                   // what the install left in the file
    std::string path;                        // in the mod, relative, "\" between folders
};

struct InstallRecord {
    std::string id;
    FingerprintHash hash = kCurrentFingerprintHash;  // of every fingerprint in it; its version follows it
    RecordState state = RecordState::Installed;
    std::string date;  // "2025-02-01 14:05"
    std::string modName;
    std::string modFolder;
    std::string unitType;
    std::string unitTitle;
    std::string package;
    std::vector<std::string> createdFolders;
    std::vector<RecordFile> files;  // the nth file (from 1) has the data files "<n>.add" and "<n>.bak"

    // The unit as a message names it: its title, or its type when the title is not known.
    const std::string& UnitName() const { return unitTitle.empty() ? unitType : unitTitle; }
};

// "installed", "uninstalled", "put-back": the record's words, also those of morvex's output.
const char* RecordStateName(RecordState state);

std::string HistoryPath(const std::string& exeFolder);
std::string RecordFolderPath(const std::string& exeFolder, const std::string& id);
// The data file of files[index] (from 0) of the record: extension "add" or "bak".
std::string RecordDataPath(const std::string& exeFolder, const std::string& id, std::size_t index,
                           const char* extension);

// An id as the user may type it ("7" or "0007") in the form the history keeps; nothing when it is not one.
std::optional<std::string> NormalizedRecordId(std::string_view typed);
// The id the next record takes: one past the highest of the records there and of "last-id". Reads only; the caller
// holds the program folder's lock, so no other install takes it meanwhile.
std::string NextRecordId(const std::string& exeFolder);
// Notes the highest id there is in "last-id", before records are removed. EInOutError.
void KeepLastRecordId(const std::string& exeFolder);

std::string FormatRecord(const InstallRecord& record);
// EJournalDamaged naming the file.
InstallRecord ParseRecord(std::string_view bytes, const std::string& recordPath);

// The record of that id; nothing when there is none. EJournalDamaged, or the file's own failure.
std::optional<InstallRecord> ReadRecord(const std::string& exeFolder, const std::string& id);
// Replaces the record's file whole (temporary file and rename); the folder must exist. EInOutError.
void WriteRecord(const std::string& exeFolder, const InstallRecord& record);
// Sets the state of the record, when there is one. EInOutError, EJournalDamaged.
void SetRecordState(const std::string& exeFolder, const std::string& id, RecordState state);
// Removes the record's folder with everything in it; never throws.
void RemoveRecord(const std::string& exeFolder, const std::string& id);

struct History {
    std::vector<InstallRecord> records;  // newest first
    std::vector<std::string> damaged;    // the messages of the records that could not be read
};
History ReadHistory(const std::string& exeFolder);

// Whether two places in the file system are the same folder, letter case folded as the system folds it.
bool SameModFolder(const std::string& a, const std::string& b);

}  // namespace morvex
