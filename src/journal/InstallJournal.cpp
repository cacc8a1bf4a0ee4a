#include "journal/InstallJournal.h"

#include <algorithm>
#include <set>

#include "install/InstallTexts.h"
#include "journal/UnfinishedChangeMark.h"
#include "mod/WriteFailures.h"
#include "platform/CodePage.h"
#include "platform/FileNameCase.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/InPlaceAppend.h"
#include "platform/KeyValueLines.h"
#include "platform/PathKind.h"
#include "platform/Paths.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFiles.h"
#include "platform/SysUtils.h"
#include "platform/SystemError.h"
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

constexpr char kHeader[] = "Morvex Unit Browser install journal";

const char* StateName(JournalState state) {
    switch (state) {
        case JournalState::Installing:
            return "installing";
        case JournalState::Complete:
            return "complete";
        case JournalState::Restoring:
            break;
    }
    return "restoring";
}

class JournalReader {
public:
    JournalReader(std::string_view text, const std::string& journalPath) : lines_(text), path_(journalPath) {}

    InstallJournal Read() {
        InstallJournal journal;
        if (NextLine() != kHeader) Damaged();
        const std::string_view version = Value(NextLine(), "version");
        const std::optional<FingerprintHash> hash = HashOfFormatVersion(version);
        if (!hash) throw EJournalDamaged(InstallText(installtext::kJournalOtherVersion, {path_, std::string(version)}));
        journal.hash = hash_ = *hash;
        journal.state = State(Value(NextLine(), "state"));
        journal.modName = std::string(Value(NextLine(), "mod-name"));
        journal.modFolder = std::string(Value(NextLine(), "mod-folder"));
        if (journal.modFolder.empty()) Damaged();
        journal.unitType = std::string(Value(NextLine(), "unit"));
        std::string_view line = NextLine();
        if (const std::optional<std::string_view> title = ValueOfKey(line, "title")) {
            journal.unitTitle = std::string(*title);
            line = NextLine();
        }
        journal.date = std::string(Value(line, "date"));

        std::set<std::u16string> seen;
        line = NextLine();
        if (line.substr(0, 8) == "history ") {
            const std::string_view value = line.substr(8);
            const std::size_t space = value.find(' ');
            if (space == std::string_view::npos) Damaged();
            journal.historyId = std::string(value.substr(0, space));
            const std::string_view work = value.substr(space + 1);
            if (journal.historyId.empty() || (work != "install" && work != "uninstall")) Damaged();
            journal.uninstall = work == "uninstall";
            line = NextLine();
        }
        if (line == "progress") {
            journal.notesProgress = true;
            line = NextLine();
        }
        while (line.substr(0, 7) == "folder ") {
            const std::string_view folder = line.substr(7);
            if (!IsPlaceInMod(folder) || !seen.insert(JournalPathKey(std::string(folder))).second) Damaged();
            journal.createdFolders.emplace_back(folder);
            line = NextLine();
        }
        seen.clear();
        while (line.substr(0, 5) == "file ") {
            JournalFile file = File(line.substr(5), journal.state, journal.notesProgress);
            if (!seen.insert(JournalPathKey(file.path)).second) Damaged();
            journal.files.push_back(std::move(file));
            line = NextLine();
        }
        if (line != "end") Damaged();
        if (journal.notesProgress && journal.state == JournalState::Installing) {
            ReadNotes(journal);
            return journal;
        }
        // Anything after the end is damage on the line after it.
        if (!lines_.AtEnd()) Damaged(lines_.LineNumber() + 1);
        return journal;
    }

private:
    [[noreturn]] void Damaged() const { Damaged(lines_.LineNumber()); }
    [[noreturn]] void Damaged(int lineNumber) const {
        throw EJournalDamaged(InstallText(installtext::kJournalDamaged,
                                          {path_, InstallText(installtext::kJournalLine, std::to_string(lineNumber))}));
    }

    // A journal is written whole, each line ended: one that ends without them was cut.
    std::string_view NextLine() {
        if (const std::optional<std::string_view> line = lines_.Next()) return *line;
        if (lines_.LastFault() == KeyValueLineReader::Fault::Cut) {
            throw EJournalDamaged(
                InstallText(installtext::kJournalDamaged, {path_, InstallText(installtext::kJournalCut)}));
        }
        Damaged();
    }

    std::string_view Value(std::string_view line, std::string_view key) const {
        const std::optional<std::string_view> value = ValueOfKey(line, key);
        if (!value) Damaged();
        return *value;
    }

    JournalState State(std::string_view name) const {
        for (const JournalState state : {JournalState::Installing, JournalState::Complete, JournalState::Restoring}) {
            if (name == StateName(state)) return state;
        }
        Damaged();
    }

    FileFingerprint Fingerprint(std::string_view text) const {
        const std::optional<FileFingerprint> print = ParseFingerprint(text, hash_);
        if (!print) Damaged();
        return *print;
    }

    // "<before> <after> <path>" after "file ".
    JournalFile File(std::string_view fields, JournalState state, bool notesProgress) const {
        const std::size_t first = fields.find(' ');
        if (first == std::string_view::npos) Damaged();
        const std::size_t second = fields.find(' ', first + 1);
        if (second == std::string_view::npos) Damaged();
        JournalFile file;
        file.before = Fingerprint(fields.substr(0, first));
        const std::string_view after = fields.substr(first + 1, second - first - 1);
        // What the install left is known from the moment it is complete, and kept while it is restored; of a journal
        // that notes progress, also of each file the install is done with.
        const bool installing = state == JournalState::Installing;
        if (installing && notesProgress) {
            file.reached = after != "-";
            if (after != "-" && after != "?") file.after = Fingerprint(after);
        } else {
            if ((after == "-") != installing) Damaged();
            if (after != "-") file.after = Fingerprint(after);
        }
        file.path = std::string(fields.substr(second + 1));
        if (!IsPlaceInMod(file.path)) Damaged();
        return file;
    }

    // The notes an install appended after the journal's end, each taken on in turn. The last may have been cut short
    // by a crash as it was written: the change it announced had not begun, and it is passed over.
    void ReadNotes(InstallJournal& journal) {
        while (!lines_.AtEnd()) {
            KeyValueLineReader ahead = lines_;
            if (!ahead.Next() && ahead.LastFault() == KeyValueLineReader::Fault::Cut) return;
            const std::string_view line = NextLine();
            if (journal.state != JournalState::Installing) Damaged();
            if (line == "complete") {
                Complete(journal);
                continue;
            }
            const std::optional<std::string_view> note = ValueOfKey(line, "note");
            const std::size_t space = note ? note->find(' ') : std::string_view::npos;
            if (space == std::string_view::npos) Damaged();
            const std::size_t number = FileNumber(note->substr(0, space), journal.files.size());
            JournalFile& file = journal.files[number - 1];
            const std::string_view after = note->substr(space + 1);
            file.reached = true;
            file.after.reset();
            if (after != "?") file.after = Fingerprint(after);
        }
    }

    // What the install left is known of every file once it is complete, and says nothing more of how far it came.
    void Complete(InstallJournal& journal) const {
        for (JournalFile& file : journal.files) {
            if (!file.after) Damaged();
            file.reached = false;
        }
        journal.state = JournalState::Complete;
    }

    // A file line's number, from 1, in decimal digits without a leading zero.
    std::size_t FileNumber(std::string_view digits, std::size_t count) const {
        if (digits.empty() || digits.size() > 9 || digits[0] == '0') Damaged();
        std::size_t number = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') Damaged();
            number = number * 10 + static_cast<std::size_t>(c - '0');
        }
        if (number > count) Damaged();
        return number;
    }

    KeyValueLineReader lines_;
    const std::string& path_;
    FingerprintHash hash_ = kCurrentFingerprintHash;
};

// Joined with the system's own delimiter: the journal's places appear in messages.
std::string BackupFolderInMessages(const std::string& exeFolder) {
    return JoinPath(exeFolder, kBackupFolderName);
}

}  // namespace

// A place in the mod: relative, "\" between names, none of them empty, "." or "..", and no "/" or ":" that would
// take it elsewhere.
bool IsPlaceInMod(std::string_view path) {
    if (path.empty() || path.find_first_of("/:") != std::string_view::npos) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('\\', start);
        const std::string_view name = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (name.empty() || name == "." || name == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string JournalPath(const std::string& exeFolder) {
    return JoinPath(BackupFolderInMessages(exeFolder), kJournalName);
}

std::string JournalCopiesPath(const std::string& exeFolder) {
    return JoinPath(BackupFolderInMessages(exeFolder), kJournalCopiesFolder);
}

std::string JournalCopyPath(const std::string& exeFolder, std::size_t index) {
    return JoinPath(JournalCopiesPath(exeFolder), std::to_string(index + 1) + ".bak");
}

std::string FormatJournal(const InstallJournal& journal) {
    // Every value reaches the journal through here, so that what it writes is always what it can read back.
    // The reader's rules are checked here too: a journal the reader would call damaged is never written.
    const auto refuse = [](std::string_view value) {
        throw Exception(InstallText(installtext::kNotJournalled, std::string(value)));
    };
    const auto line = [&refuse](std::string_view key, std::string_view value) {
        if (!FitsOnALine(value)) refuse(value);
        return KeyValueLine(key, value);
    };
    const auto place = [&refuse](const std::string& path, std::set<std::u16string>& seen) {
        if (!IsPlaceInMod(path) || !seen.insert(JournalPathKey(path)).second) refuse(path);
        return path;
    };
    // Every fingerprint in the hash the version says.
    const auto print = [&refuse, &journal](const FileFingerprint& fingerprint) {
        const std::string text = FingerprintText(fingerprint);
        if (fingerprint.exists && fingerprint.kind != journal.hash) refuse(text);
        return text;
    };
    if (journal.modFolder.empty()) refuse(journal.modFolder);
    if (journal.historyId.find(' ') != std::string::npos) refuse(journal.historyId);
    std::string text =
        line(kHeader, "") + line("version", FormatVersionOf(journal.hash)) + line("state", StateName(journal.state)) +
        line("mod-name", journal.modName) + line("mod-folder", journal.modFolder) + line("unit", journal.unitType) +
        (journal.unitTitle.empty() ? "" : line("title", journal.unitTitle)) + line("date", journal.date) +
        (journal.historyId.empty()
             ? ""
             : line("history", journal.historyId + (journal.uninstall ? " uninstall" : " install"))) +
        (journal.notesProgress ? line("progress", "") : "");
    const bool installing = journal.state == JournalState::Installing;
    std::set<std::u16string> seen;
    for (const std::string& folder : journal.createdFolders) text += line("folder", place(folder, seen));
    seen.clear();
    for (const JournalFile& file : journal.files) {
        if (!installing && !file.after) refuse(file.path);
        const bool untouched = installing && (!journal.notesProgress || !file.reached);
        const std::string after = untouched ? "-" : file.after ? print(*file.after) : "?";
        text += line("file " + print(file.before) + " " + after, place(file.path, seen));
    }
    return OwnFileBytes(text + line("end", ""));
}

InstallJournal ParseJournal(std::string_view bytes, const std::string& journalPath) {
    if (bytes.size() > kMaxJournalBytes) {
        throw EJournalDamaged(
            InstallText(installtext::kJournalDamaged, {journalPath, InstallText(installtext::kJournalTooLarge)}));
    }
    return JournalReader(OwnFileText(bytes), journalPath).Read();
}

std::optional<InstallJournal> ReadJournal(const std::string& exeFolder) {
    const std::string path = JournalPath(exeFolder);
    if (!FileExists(path)) return std::nullopt;
    // An install appends its notes as it goes, and the window looks at the journal as it paints, on another thread or
    // from another process: a reader lets the writer in (on Windows a reader that denies writing would fail while a
    // note is appended), and a note half written is a cut last line, passed over.
    FileReadStream file(path, FileReadStream::Sharing::AllowWrite);
    const std::uint64_t size = file.Size();
    if (size > kMaxJournalBytes) {
        throw EJournalDamaged(
            InstallText(installtext::kJournalDamaged, {path, InstallText(installtext::kJournalTooLarge)}));
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.ReadBuffer(bytes.data(), bytes.size());
    return ParseJournal(bytes, path);
}

void WriteJournal(const std::string& exeFolder, const InstallJournal& journal) {
    // The mark stands before a journal that needs it, and goes after one that no longer does.
    const std::string text = FormatJournal(journal);
    if (journal.state != JournalState::Complete) MarkUnfinishedChange(exeFolder, journal.modFolder);
    if (const int error = ReplacingFile::Replace(JournalPath(exeFolder), text)) throw EInOutError(error);
    if (journal.state == JournalState::Complete) ClearUnfinishedChange(exeFolder, journal.modFolder);
}

std::string JournalNotes(const InstallJournal& written, const InstallJournal& now) {
    const auto refuse = [](std::string_view why) {
        throw Exception(InstallText(installtext::kNotJournalled, std::string(why)));
    };
    if (written.state != JournalState::Installing || !written.notesProgress || now.state == JournalState::Restoring ||
        written.files.size() != now.files.size() || written.hash != now.hash) {
        refuse("notes");
    }
    std::string notes;
    for (std::size_t i = 0; i < now.files.size(); ++i) {
        const JournalFile& was = written.files[i];
        const JournalFile& is = now.files[i];
        if (was.reached == is.reached && was.after == is.after) continue;
        if (!is.reached && !(now.state == JournalState::Complete && is.after)) refuse(is.path);
        if (is.after && is.after->exists && is.after->kind != now.hash) refuse(is.path);
        notes += KeyValueLine("note", std::to_string(i + 1) + " " + (is.after ? FingerprintText(*is.after) : "?"));
    }
    if (now.state == JournalState::Complete) {
        for (const JournalFile& file : now.files) {
            if (!file.after) refuse(file.path);
        }
        notes += KeyValueLine("complete", "");
    }
    return notes;
}

void AppendJournalNotes(const std::string& exeFolder, const InstallJournal& written, const InstallJournal& now) {
    const std::string notes = JournalNotes(written, now);
    if (notes.empty()) return;
    if (const std::optional<InPlaceAppendFailure> failure = AppendInPlace(JournalPath(exeFolder), notes)) {
        throw EInOutError(failure->error);
    }
    // The mark goes once the journal that needed it is complete on the disk.
    if (now.state == JournalState::Complete) ClearUnfinishedChange(exeFolder, now.modFolder);
}

void BeginJournal(InstallJournal& journal, const std::string& exeFolder, const std::vector<AlongsideFile>& alongside,
                  JournalCopies kind, const std::vector<std::optional<FileFingerprint>>& read) {
    RemoveJournal(exeFolder);
    try {
        // The copies go on the disk together, before the journal that names them. Those alongside are begun before
        // the journal's folder is made, which would make a missing folder of theirs too; each of them, and the mark,
        // is named when it fails, the journal's own files by their folder.
        ReplacingFiles copies;
        for (const AlongsideFile& file : alongside) {
            const int error = file.from.empty() ? copies.Write(file.to, file.bytes) : copies.Copy(file.from, file.to);
            if (error) throw FileNotWritten(file.to, EInOutError(error));
        }
        if (!ForceDirectories(JournalCopiesPath(exeFolder))) throw EInOutError(syserr::LastError());
        for (std::size_t i = 0; i < journal.files.size(); ++i) {
            JournalFile& file = journal.files[i];
            const std::string target = journal.modFolder + "\\" + file.path;
            const PathInfo info = InfoOfPath(target);
            if (info.kind != PathKind::Regular) continue;
            // What the copy holds is what a put-back will give back.
            const std::string copy = JournalCopyPath(exeFolder, i);
            const FileFingerprint* known = i < read.size() && read[i] ? &*read[i] : nullptr;
            if (kind == JournalCopies::SharedWhereAllowed && known != nullptr && known->exists &&
                known->kind == journal.hash && known->size == info.size) {
                if (const int error = copies.Link(target, copy)) throw EInOutError(error);
                file.before = *known;
                continue;
            }
            const std::optional<FileFingerprint> copied =
                kind == JournalCopies::SharedWhereAllowed ? LinkFingerprinted(copies, target, copy, journal.hash)
                                                          : CopyFingerprinted(copies, target, copy, journal.hash);
            if (!copied) throw EInOutError(syserr::LastError());
            file.before = *copied;
        }
        // The mark and the journal are flushed with the copies, one wait for them all; the mark is renamed with the
        // copies, and the journal only once they and their folders are on the disk, so that it stands after the mark
        // it needs and never outlasts a copy it names.
        const std::string mark = MarkUnfinishedChangeIn(copies, exeFolder, journal.modFolder);
        copies.Barrier();
        if (const int error = copies.Write(JournalPath(exeFolder), FormatJournal(journal))) throw EInOutError(error);
        if (const int error = copies.Commit()) {
            const std::string& failed = copies.FailedPath();
            const auto named = [&failed](const AlongsideFile& file) { return file.to == failed; };
            if ((!mark.empty() && failed == mark) || std::any_of(alongside.begin(), alongside.end(), named)) {
                throw FileNotWritten(failed, EInOutError(error));
            }
            throw EInOutError(error);
        }
    } catch (...) {
        RemoveJournal(exeFolder);
        throw;
    }
}

void RemoveJournal(const std::string& exeFolder) {
    const std::string journal = JournalPath(exeFolder);
    std::string modFolder;
    try {
        if (const std::optional<InstallJournal> old = ReadJournal(exeFolder)) modFolder = old->modFolder;
    } catch (const Exception&) {
    }
    RemoveFile(journal);
    if (!modFolder.empty()) ClearUnfinishedChange(exeFolder, modFolder);
    ReplacingFile::RemoveLeftovers(journal);
    const std::string copies = JournalCopiesPath(exeFolder);
    for (const FolderEntry& entry : ListFolder(copies)) {
        if (!entry.isFolder) RemoveFile(copies + "\\" + entry.name);
    }
    RemoveEmptyFolder(copies);
}

std::u16string JournalPathKey(const std::string& path) {
    return FileNameKey(path);
}

}  // namespace morvex
