#include "history/InstallRecord.h"

#include <algorithm>

#include "install/InstallTexts.h"
#include "platform/CodePage.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/KeyValueLines.h"
#include "platform/Paths.h"
#include "platform/ReplacingFile.h"
#include "platform/SystemError.h"
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

constexpr char kHeader[] = "Morvex Unit Browser install record";
constexpr char kLastIdName[] = "last-id";
constexpr std::size_t kIdDigits = 4;
constexpr std::size_t kMaxIdDigits = 9;

constexpr RecordState kStates[] = {RecordState::Installed, RecordState::Uninstalled, RecordState::PutBack};
constexpr RecordChange kChanges[] = {RecordChange::Appended, RecordChange::LinesAdded, RecordChange::Created,
                                     RecordChange::Replaced};

const char* ChangeName(RecordChange change) {
    switch (change) {
        case RecordChange::Appended:
            return "appended";
        case RecordChange::LinesAdded:
            return "lines-added";
        case RecordChange::Created:
            return "created";
        case RecordChange::Replaced:
            break;
    }
    return "replaced";
}

std::uint64_t IdNumber(std::string_view id) {
    std::uint64_t value = 0;
    for (const char c : id) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

std::string IdText(std::uint64_t number) {
    std::string digits = std::to_string(number);
    if (digits.size() < kIdDigits) digits.insert(0, kIdDigits - digits.size(), '0');
    return digits;
}

// The record's lines, one at a time; each must end with CR LF (or LF), as a record is written whole.
class RecordReader {
public:
    RecordReader(std::string_view text, const std::string& path) : lines_(text), path_(path) {}

    InstallRecord Read() {
        InstallRecord record;
        if (Next() != kHeader) Damaged();
        const std::optional<FingerprintHash> hash = HashOfFormatVersion(Value(Next(), "version"));
        if (!hash) Damaged();
        record.hash = hash_ = *hash;
        const std::string state = Value(Next(), "state");
        const auto known = std::find_if(std::begin(kStates), std::end(kStates),
                                        [&](RecordState s) { return state == RecordStateName(s); });
        if (known == std::end(kStates)) Damaged();
        record.state = *known;
        record.date = Value(Next(), "date");
        record.modName = Value(Next(), "mod-name");
        record.modFolder = Value(Next(), "mod-folder");
        if (record.modFolder.empty()) Damaged();
        record.unitType = Value(Next(), "unit");
        record.unitTitle = Value(Next(), "title");
        record.package = Value(Next(), "package");
        std::string_view line = Next();
        while (line.substr(0, 7) == "folder ") {
            if (!IsPlaceInMod(line.substr(7))) Damaged();
            record.createdFolders.emplace_back(line.substr(7));
            line = Next();
        }
        while (line.substr(0, 5) == "file ") {
            record.files.push_back(File(line.substr(5)));
            line = Next();
        }
        if (line != "end" || !lines_.AtEnd()) Damaged();
        return record;
    }

private:
    [[noreturn]] void Damaged() const {
        throw EJournalDamaged(InstallText(installtext::kRecordDamaged, {path_, std::to_string(lines_.LineNumber())}));
    }

    std::string_view Next() {
        const std::optional<std::string_view> line = lines_.Next();
        if (!line) Damaged();
        return *line;
    }

    std::string Value(std::string_view line, std::string_view key) const {
        const std::optional<std::string_view> value = ValueOfKey(line, key);
        if (!value) Damaged();
        return std::string(*value);
    }

    // The next space-separated field of fields, taken off its front.
    std::string_view Field(std::string_view& fields) const {
        const std::size_t space = fields.find(' ');
        if (space == std::string_view::npos || space == 0) Damaged();
        const std::string_view field = fields.substr(0, space);
        fields.remove_prefix(space + 1);
        return field;
    }

    std::uint64_t Count(std::string_view digits) const {
        if (digits.empty() || digits.size() > 19) Damaged();
        std::uint64_t value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9') Damaged();
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return value;
    }

    std::optional<FileFingerprint> Print(std::string_view text, bool optional) const {
        if (optional && text == "-") return std::nullopt;
        const std::optional<FileFingerprint> print = ParseFingerprint(text, hash_);
        if (!print) Damaged();
        return print;
    }

    RecordFile File(std::string_view fields) const {
        RecordFile file;
        const std::string_view change = Field(fields);
        const auto known = std::find_if(std::begin(kChanges), std::end(kChanges),
                                        [&](RecordChange c) { return change == ChangeName(c); });
        if (known == std::end(kChanges)) Damaged();
        file.change = *known;
        const std::string_view where = Field(fields);
        if (where != "-") file.where = Count(where);
        file.added = Print(Field(fields), true);
        file.earlier = Print(Field(fields), true);
        file.after = *Print(Field(fields), false);
        file.path = std::string(fields);
        if (!IsPlaceInMod(file.path)) Damaged();
        const bool adds = file.change == RecordChange::Appended || file.change == RecordChange::LinesAdded;
        if (adds != file.added.has_value()) Damaged();
        if (file.change == RecordChange::Replaced && !file.earlier) Damaged();
        if (file.change == RecordChange::Created && file.earlier) Damaged();
        return file;
    }

    KeyValueLineReader lines_;
    const std::string& path_;
    FingerprintHash hash_ = kCurrentFingerprintHash;
};

}  // namespace

const char* RecordStateName(RecordState state) {
    switch (state) {
        case RecordState::Installed:
            return "installed";
        case RecordState::Uninstalled:
            return "uninstalled";
        case RecordState::PutBack:
            break;
    }
    return "put-back";
}

std::string HistoryPath(const std::string& exeFolder) {
    return JoinPath(JoinPath(exeFolder, kBackupFolderName), kHistoryFolder);
}

std::string RecordFolderPath(const std::string& exeFolder, const std::string& id) {
    return JoinPath(HistoryPath(exeFolder), id);
}

std::string RecordDataPath(const std::string& exeFolder, const std::string& id, std::size_t index,
                           const char* extension) {
    return JoinPath(RecordFolderPath(exeFolder, id), std::to_string(index + 1) + "." + extension);
}

std::optional<std::string> NormalizedRecordId(std::string_view typed) {
    if (typed.empty() || typed.size() > kMaxIdDigits) return std::nullopt;
    if (!std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const std::uint64_t number = IdNumber(typed);
    if (number == 0) return std::nullopt;
    return IdText(number);
}

namespace {

std::uint64_t LastRecordNumber(const std::string& exeFolder) {
    const std::string history = HistoryPath(exeFolder);
    const std::string lastIdFile = JoinPath(history, kLastIdName);
    std::uint64_t last = 0;
    if (FileExists(lastIdFile)) {
        std::string text = ReadWholeFile(lastIdFile);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (const std::optional<std::string> id = NormalizedRecordId(text)) last = IdNumber(*id);
    }
    for (const FolderEntry& entry : ListFolder(history)) {
        if (entry.isFolder && NormalizedRecordId(entry.name)) last = std::max(last, IdNumber(entry.name));
    }
    return last;
}

}  // namespace

std::string NextRecordId(const std::string& exeFolder) {
    return IdText(LastRecordNumber(exeFolder) + 1);
}

void KeepLastRecordId(const std::string& exeFolder) {
    const std::uint64_t last = LastRecordNumber(exeFolder);
    if (last == 0) return;
    const int error = ReplacingFile::Replace(JoinPath(HistoryPath(exeFolder), kLastIdName), IdText(last) + "\r\n");
    if (error != 0) throw EInOutError(error);
}

std::string FormatRecord(const InstallRecord& record) {
    const auto line = [](std::string_view key, std::string_view value) {
        if (!FitsOnALine(value)) throw Exception(InstallText(installtext::kNotJournalled, std::string(value)));
        return KeyValueLine(key, value);
    };
    const auto place = [](const std::string& path) {
        if (!IsPlaceInMod(path)) throw Exception(InstallText(installtext::kNotJournalled, path));
        return path;
    };
    // Every fingerprint in the hash the version says; "-" for none.
    const auto print = [&record](const std::optional<FileFingerprint>& fingerprint) -> std::string {
        if (!fingerprint) return "-";
        const std::string text = FingerprintText(*fingerprint);
        if (fingerprint->exists && fingerprint->kind != record.hash) {
            throw Exception(InstallText(installtext::kNotJournalled, text));
        }
        return text;
    };
    std::string text = line(kHeader, "") + line("version", FormatVersionOf(record.hash)) +
                       line("state", RecordStateName(record.state)) + line("date", record.date) +
                       line("mod-name", record.modName) + line("mod-folder", record.modFolder) +
                       line("unit", record.unitType) + line("title", record.unitTitle) +
                       line("package", record.package);
    for (const std::string& folder : record.createdFolders) text += line("folder", place(folder));
    for (const RecordFile& file : record.files) {
        const bool placed = file.change == RecordChange::Appended || file.change == RecordChange::LinesAdded;
        text +=
            line("file " + std::string(ChangeName(file.change)) + " " + (placed ? std::to_string(file.where) : "-") +
                     " " + print(file.added) + " " + print(file.earlier) + " " + print(file.after),
                 place(file.path));
    }
    return OwnFileBytes(text + line("end", ""));
}

InstallRecord ParseRecord(std::string_view bytes, const std::string& recordPath) {
    if (bytes.size() > kMaxJournalBytes)
        throw EJournalDamaged(InstallText(installtext::kRecordDamaged, {recordPath, "1"}));
    return RecordReader(OwnFileText(bytes), recordPath).Read();
}

std::optional<InstallRecord> ReadRecord(const std::string& exeFolder, const std::string& id) {
    const std::string path = JoinPath(RecordFolderPath(exeFolder, id), kRecordName);
    if (!FileExists(path)) return std::nullopt;
    FileReadStream file(path);
    if (file.Size() > kMaxJournalBytes) throw EJournalDamaged(InstallText(installtext::kRecordDamaged, {path, "1"}));
    InstallRecord record = ParseRecord(ReadWholeFile(path), path);
    record.id = id;
    return record;
}

void WriteRecord(const std::string& exeFolder, const InstallRecord& record) {
    const int error =
        ReplacingFile::Replace(JoinPath(RecordFolderPath(exeFolder, record.id), kRecordName), FormatRecord(record));
    if (error != 0) throw EInOutError(error);
}

void SetRecordState(const std::string& exeFolder, const std::string& id, RecordState state) {
    std::optional<InstallRecord> record = ReadRecord(exeFolder, id);
    if (!record || record->state == state) return;
    record->state = state;
    WriteRecord(exeFolder, *record);
}

void RemoveRecord(const std::string& exeFolder, const std::string& id) {
    const std::string folder = RecordFolderPath(exeFolder, id);
    // The record file first: a folder left half-removed is no longer taken for a record.
    const std::string recordFile = JoinPath(folder, kRecordName);
    RemoveFile(recordFile);
    ReplacingFile::RemoveLeftovers(recordFile);
    for (const FolderEntry& entry : ListFolder(folder)) {
        if (!entry.isFolder) RemoveFile(JoinPath(folder, entry.name));
    }
    RemoveEmptyFolder(folder);
}

History ReadHistory(const std::string& exeFolder) {
    History history;
    std::vector<std::string> ids;
    for (const FolderEntry& entry : ListFolder(HistoryPath(exeFolder))) {
        if (entry.isFolder && NormalizedRecordId(entry.name) == entry.name) ids.push_back(entry.name);
    }
    std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a > b;
    });
    for (const std::string& id : ids) {
        try {
            if (std::optional<InstallRecord> record = ReadRecord(exeFolder, id)) {
                history.records.push_back(std::move(*record));
            }
        } catch (const Exception& e) {
            history.damaged.push_back(e.Message());
        }
    }
    return history;
}

bool SameModFolder(const std::string& a, const std::string& b) {
    // Either delimiter, and none at the end: options.ini and the command line may write a folder either way.
    const auto key = [](std::string folder) {
        std::replace(folder.begin(), folder.end(), '/', '\\');
        while (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
        return JournalPathKey(folder);
    };
    return key(a) == key(b);
}

}  // namespace morvex
