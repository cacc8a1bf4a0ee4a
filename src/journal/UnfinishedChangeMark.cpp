#include "journal/UnfinishedChangeMark.h"

#include <cstdint>
#include <cstdio>

#include "journal/FileFingerprint.h"
#include "journal/InstallJournal.h"
#include "mod/WriteFailures.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFiles.h"
#include "platform/UserStateFolder.h"

namespace morvex {

namespace {

constexpr char kHeader[] = "Morvex Unit Browser unfinished change";
// A mark is three short lines; anything larger is not one of ours.
constexpr std::uint64_t kMaxMarkBytes = 64 * 1024;

// Two spellings of one folder ("C:\Mod\" and "c:\mod") give one key.
std::u16string FolderKey(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return JournalPathKey(folder);
}

std::string MarkText(const std::string& exeFolder, const std::string& modFolder) {
    return std::string(kHeader) + "\r\nprogram-folder " + exeFolder + "\r\nmod-folder " + modFolder + "\r\n";
}

// The program folder a mark names; "" when the file is not a mark of ours (or cannot be read).
std::string ProgramFolderOf(const std::string& markPath) {
    try {
        if (!FileExists(markPath)) return {};
        FileReadStream file(markPath);
        if (file.Size() > kMaxMarkBytes) return {};
        std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
        file.ReadBuffer(bytes.data(), bytes.size());
        const std::string start = std::string(kHeader) + "\r\nprogram-folder ";
        if (bytes.compare(0, start.size(), start) != 0) return {};
        const std::size_t end = bytes.find("\r\n", start.size());
        if (end == std::string::npos) return {};
        return bytes.substr(start.size(), end - start.size());
    } catch (const Exception&) {
        return {};
    }
}

}  // namespace

std::string UnfinishedChangeMarkPath(const std::string& modFolder) {
    const std::string folder = UserStateFolder();
    if (folder.empty()) return {};
    const std::u16string key = FolderKey(modFolder);
    const FileFingerprint print =
        FingerprintOfBytes(std::string_view(reinterpret_cast<const char*>(key.data()), key.size() * sizeof(char16_t)),
                           kCurrentFingerprintHash);
    char name[40];
    std::snprintf(name, sizeof name, ".morvex-unfinished-%016llx", static_cast<unsigned long long>(print.hash));
    return JoinPath(folder, name);
}

namespace {

// The mark's file when it is to be written: "" when there is no state folder, and when this folder's mark stands
// already (written once for a change: the journal is written again at every step, the mark need not be).
std::string MarkToWrite(const std::string& exeFolder, const std::string& modFolder) {
    const std::string path = UnfinishedChangeMarkPath(modFolder);
    if (path.empty()) return {};
    const std::string holder = ProgramFolderOf(path);
    if (!holder.empty() && FolderKey(holder) == FolderKey(exeFolder)) return {};
    return path;
}

}  // namespace

void MarkUnfinishedChange(const std::string& exeFolder, const std::string& modFolder) {
    const std::string path = MarkToWrite(exeFolder, modFolder);
    if (path.empty()) return;
    WritingFile(path, [&] {
        if (const int error = ReplacingFile::Replace(path, MarkText(exeFolder, modFolder))) throw EInOutError(error);
    });
}

std::string MarkUnfinishedChangeIn(ReplacingFiles& batch, const std::string& exeFolder, const std::string& modFolder) {
    const std::string path = MarkToWrite(exeFolder, modFolder);
    if (path.empty()) return {};
    if (const int error = batch.Write(path, MarkText(exeFolder, modFolder))) {
        throw FileNotWritten(path, EInOutError(error));
    }
    return path;
}

void ClearUnfinishedChange(const std::string& exeFolder, const std::string& modFolder) {
    const std::string path = UnfinishedChangeMarkPath(modFolder);
    if (path.empty()) return;
    ReplacingFile::RemoveLeftovers(path);
    const std::string holder = ProgramFolderOf(path);
    if (!holder.empty() && FolderKey(holder) == FolderKey(exeFolder)) RemoveFile(path);
}

std::optional<std::string> OtherFolderChangingMod(const std::string& modFolder, const std::string& exeFolder) {
    const std::string path = UnfinishedChangeMarkPath(modFolder);
    if (path.empty()) return std::nullopt;
    const std::string holder = ProgramFolderOf(path);
    if (holder.empty() || FolderKey(holder) == FolderKey(exeFolder)) return std::nullopt;
    bool unfinished = false;
    try {
        const std::optional<InstallJournal> journal = ReadJournal(holder);
        unfinished = journal && journal->state != JournalState::Complete &&
                     FolderKey(journal->modFolder) == FolderKey(modFolder);
    } catch (const Exception&) {
        // A journal there that cannot be read may still be the mod's: the other folder must look at it first.
        unfinished = true;
    }
    if (unfinished) return holder;
    RemoveFile(path);
    return std::nullopt;
}

}  // namespace morvex
