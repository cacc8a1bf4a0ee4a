#include "install/TempExtraction.h"

#include <chrono>
#include <random>

#include "install/InstallTexts.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

std::string MarkPath(const std::string& exeFolder) {
    return BackupFolderOf(exeFolder) + kExtractionMarkName;
}

// Unlike any mark another extraction leaves, in this process or another.
std::string NewMark() {
    std::random_device random;
    std::mt19937_64 mix((static_cast<std::uint64_t>(random()) << 32) ^ random() ^
                        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const char* const digits = "0123456789abcdef";
    std::string mark;
    for (int part = 0; part < 2; ++part) {
        std::uint64_t value = mix();
        // Takes the low four bits first, so a value ending in 3a starts with a, then 3; two values
        // give 32 characters.
        for (int i = 0; i < 16; ++i, value >>= 4) mark += digits[value & 15];
    }
    return mark;
}

// The mark the last extraction left; "" when there is none.
std::string CurrentMark(const std::string& exeFolder) {
    const std::string path = MarkPath(exeFolder);
    if (!FileExists(path)) return {};
    try {
        FileReadStream file(path);
        if (file.Size() > kMaxLockNoteBytes) return {};
        std::string mark(static_cast<std::size_t>(file.Size()), '\0');
        mark.resize(file.Read(mark.data(), mark.size()));
        return mark;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

TempExtraction::TempExtraction(const std::string& exeFolder, const std::string& packageName)
    : exeFolder_(exeFolder), lock_(exeFolder, InstallText(installtext::kHeldByExtraction, packageName)) {
    // A package read part of the way leaves a mix of two packages, which no install may take for the earlier one. A
    // Backup folder that lets nothing be removed may still let the mark be written over; when neither is possible,
    // the failure names the mark.
    const std::string path = MarkPath(exeFolder_);
    if (!RemoveFile(path) && FileExists(path)) WriteWholeFile(path, "", 0);
}

std::string TempExtraction::Done() {
    if (!DirectoryExists(BackupFolderOf(exeFolder_))) return {};
    std::string mark = NewMark();
    try {
        WriteWholeFile(MarkPath(exeFolder_), mark.data(), mark.size());
    } catch (const EStreamError&) {
        // The files are extracted whole; only our own note of them is missing. A Backup folder that takes no file
        // takes no install either, and the install's check names that folder, which this failure would not.
        return {};
    }
    return mark;
}

bool TempChangedSince(const std::string& exeFolder, const std::string& mark) {
    // A Backup folder removed since leaves no mark to compare; the install then fails on its first backup copy,
    // which says so better than a refusal that blames another extraction.
    if (mark.empty() || !DirectoryExists(BackupFolderOf(exeFolder))) return false;
    return CurrentMark(exeFolder) != mark;
}

}  // namespace morvex
