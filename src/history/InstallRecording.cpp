#include "history/InstallRecording.h"

#include <algorithm>
#include <optional>

#include "history/InstallRecord.h"
#include "install/InstallRun.h"
#include "journal/FileFingerprint.h"
#include "mod/MemoUnicode.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ReplacingFiles.h"
#include "platform/SysUtils.h"
#include "platform/SystemError.h"
#include "platform/TextBlock.h"

namespace morvex {

namespace {

class RecordWriter {
public:
    RecordWriter(const std::string& exeFolder, InstallRecord& record) : exeFolder_(exeFolder), record_(record) {}

    // Keeps bytes as the data file of the next file line. The file takes its place at Commit, on the disk together
    // with the others: one wait for the disk for them all rather than one each.
    FileFingerprint Keep(const char* extension, std::string_view bytes) {
        const std::string target = RecordDataPath(exeFolder_, record_.id, record_.files.size(), extension);
        if (const int error = kept_.Write(target, bytes)) throw EInOutError(error);
        return FingerprintOfBytes(bytes, record_.hash);
    }
    // The files Keep wrote and then the record that names them, on the disk and in their places, in that order. The
    // folder they share goes on the disk once, after the last rename: the journal is marked complete only after it,
    // so a power cut before then leaves an install that is put back, whatever of the folder's renames lasted.
    void Commit(std::string_view recordBytes) {
        const std::string record = JoinPath(RecordFolderPath(exeFolder_, record_.id), kRecordName);
        if (const int error = kept_.Write(record, recordBytes)) throw EInOutError(error);
        if (const int error = kept_.Commit()) throw EInOutError(error);
    }
    FileFingerprint KeepCopy(const char* extension, const std::string& source) const {
        const std::string target = RecordDataPath(exeFolder_, record_.id, record_.files.size(), extension);
        // Hashed as it is copied: the copy need not be read again.
        const std::optional<FileFingerprint> print = CopyFingerprinted(source, target, record_.hash);
        if (!print) throw EInOutError(syserr::LastError());
        return *print;
    }

private:
    const std::string& exeFolder_;
    InstallRecord& record_;
    ReplacingFiles kept_;  // written, not yet in their places
};

// The name lines the install added after the earlier last line; nothing when the text is not the earlier text's
// lines followed by others.
std::optional<RecordFile> NameLinesAdded(RecordWriter& writer, std::string_view earlierBytes,
                                         std::string_view afterBytes) {
    // Most often the earlier file is as the program saves name files and the install appended to its bytes: its
    // lines need not be read one by one, nor the whole text decoded twice.
    if (const std::optional<std::size_t> earlierLines = LinesOfSavedNameFile(earlierBytes);
        earlierLines && afterBytes.starts_with(earlierBytes)) {
        RecordFile file;
        file.change = RecordChange::LinesAdded;
        file.where = *earlierLines;
        file.added = writer.Keep("add", AddedLinesBytes(AddedLinesOf(afterBytes.substr(earlierBytes.size()))));
        return file;
    }
    const std::optional<std::u16string> after = UnicodeFileText(afterBytes);
    if (!after) return std::nullopt;
    const std::u16string earlier = UnicodeFileText(earlierBytes).value_or(std::u16string());
    const std::vector<std::u16string> earlierLines = TextBlockLines(earlier);
    const std::vector<std::u16string> afterLines = TextBlockLines(*after);
    if (afterLines.size() < earlierLines.size() ||
        !std::equal(earlierLines.begin(), earlierLines.end(), afterLines.begin()))
        return std::nullopt;
    RecordFile file;
    file.change = RecordChange::LinesAdded;
    file.where = earlierLines.size();
    file.added = writer.Keep(
        "add",
        AddedLinesBytes({afterLines.begin() + static_cast<std::ptrdiff_t>(earlierLines.size()), afterLines.end()}));
    // Line breaks made CR LF, or a file that had no mark: an uninstall that leaves its lines gives these bytes back.
    if (UnicodeFileBytes(earlier) != earlierBytes) file.earlier = writer.Keep("bak", earlierBytes);
    return file;
}

}  // namespace

std::string AddedLinesBytes(const std::vector<std::u16string>& lines) {
    std::u16string text;
    for (const std::u16string& line : lines) text += line + u"\r\n";
    return UnicodeFileBytes(text).substr(2);
}

std::vector<std::u16string> AddedLinesOf(std::string_view bytes) {
    std::string marked = "\xFF\xFE";
    marked += bytes;
    return TextBlockLines(UnicodeFileText(marked).value_or(std::u16string()));
}

void RecordInstall(const std::string& exeFolder, InstallJournal& journal, const std::string& package,
                   std::map<std::u16string, HeldText> held) {
    InstallRecord record;
    record.id = journal.historyId;
    record.hash = journal.hash;
    record.date = DateTimeStamp();
    record.modName = journal.modName;
    record.modFolder = journal.modFolder;
    record.unitType = journal.unitType;
    record.unitTitle = journal.unitTitle;
    record.package = package;
    record.createdFolders = journal.createdFolders;
    if (!ForceDirectories(RecordFolderPath(exeFolder, record.id))) throw EInOutError(syserr::LastError());
    RecordWriter writer(exeFolder, record);
    const std::u16string nameFileKey = JournalPathKey(kNameFile);
    const std::u16string textFiles[] = {JournalPathKey(kUnitListFile), JournalPathKey(kModelFile)};

    for (std::size_t i = 0; i < journal.files.size(); ++i) {
        JournalFile& journalled = journal.files[i];
        const std::string target = journal.modFolder + "\\" + journalled.path;
        const std::u16string key = JournalPathKey(journalled.path);
        const bool textFile = key == nameFileKey || key == textFiles[0] || key == textFiles[1];
        // A text file that was there is read whole below: read once, it is hashed in the same pass, its first bytes
        // (as many as it had before) on the way.
        std::optional<std::string> afterBytes;
        std::optional<FileFingerprint> startPrint;
        if (const auto kept = held.find(key); kept != held.end() && journalled.after && textFile) {
            afterBytes = std::move(kept->second.bytes);
            if (kept->second.start && kept->second.start->kind == journalled.before.kind &&
                kept->second.start->size == std::min<std::uint64_t>(journalled.before.size, afterBytes->size())) {
                startPrint = kept->second.start;
            }
        }
        if (!journalled.after && textFile && journalled.before.exists && FileExists(target)) {
            afterBytes = ReadWholeFile(target);
            const auto* bytes = reinterpret_cast<const unsigned char*>(afterBytes->data());
            const std::size_t startSize = std::min<std::uint64_t>(journalled.before.size, afterBytes->size());
            FingerprintBuilder builder(journal.hash);
            builder.Add(bytes, startSize);
            if (journalled.before.kind == journal.hash) startPrint = builder.Result();
            builder.Add(bytes + startSize, afterBytes->size() - startSize);
            journalled.after = builder.Result();
        }
        // A file the stages watched as they wrote it is known already: hashing the model and textures again would
        // double the work.
        if (!journalled.after) journalled.after = FingerprintOfFile(target, journal.hash);
        const FileFingerprint after = *journalled.after;
        if (after == journalled.before) continue;
        const std::string copy = JournalCopyPath(exeFolder, i);
        std::optional<RecordFile> file;
        if (!journalled.before.exists) {
            file = RecordFile{};
            file->change = RecordChange::Created;
        } else if (textFile) {
            if (!afterBytes) afterBytes = ReadWholeFile(target);
            // Where the install appended, the file's first bytes hash as its copy did: the copy need not be read.
            const std::string_view start = std::string_view(*afterBytes).substr(0, journalled.before.size);
            const bool grew =
                afterBytes->size() > start.size() &&
                (startPrint ? *startPrint : FingerprintOfBytes(start, journalled.before.kind)) == journalled.before;
            const std::string copied = grew ? std::string() : ReadWholeFile(copy);
            const std::string_view earlierBytes = grew ? start : std::string_view(copied);
            if (key == nameFileKey) file = NameLinesAdded(writer, earlierBytes, *afterBytes);
            if (!file && afterBytes->size() > earlierBytes.size() && afterBytes->starts_with(earlierBytes)) {
                file = RecordFile{};
                file->change = RecordChange::Appended;
                file->where = earlierBytes.size();
                file->added = writer.Keep("add", std::string_view(*afterBytes).substr(earlierBytes.size()));
            }
        }
        if (!file) {
            file = RecordFile{};
            file->change = RecordChange::Replaced;
            file->earlier = writer.KeepCopy("bak", copy);
        }
        file->after = after;
        file->path = journalled.path;
        record.files.push_back(std::move(*file));
    }
    writer.Commit(FormatRecord(record));
}

}  // namespace morvex
