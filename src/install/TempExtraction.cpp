/*
 * Guards the shared temp folder with a lock and a random mark. The constructor takes the lock and
 * removes the old mark, the caller then writes its files, and Done writes a new mark, so a failed
 * extraction leaves the folder with none. TempMark reads the mark back, and gives an empty string
 * for a missing, oversized or unreadable one.
 */
#include "install/TempExtraction.h"

#include <chrono>
#include <random>

#include "install/InstallTexts.h"
#include "platform/FileLock.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

std::string MarkPath(const std::string& exeFolder) {
    return TempFolderOf(exeFolder) + kTempMarkName;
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

}  // namespace

// The lock is taken before the body runs; a failed removal counts only if the mark is still there.
TempExtraction::TempExtraction(const std::string& exeFolder, const std::string& packageName)
    : exeFolder_(exeFolder), lock_(exeFolder, InstallText(installtext::kHeldByExtraction, packageName)) {
    // A package read part of the way leaves a mix of two packages, which no install may take for the earlier one.
    if (!RemoveFile(MarkPath(exeFolder_)) && FileExists(MarkPath(exeFolder_))) throw EInOutError(syserr::LastError());
}

std::string TempExtraction::Done() {
    std::string mark = NewMark();
    WriteWholeFile(MarkPath(exeFolder_), mark.data(), mark.size());
    return mark;
}

std::string TempMark(const std::string& exeFolder) {
    const std::string path = MarkPath(exeFolder);
    if (!FileExists(path)) return {};
    try {
        FileReadStream file(path);
        if (file.Size() > kMaxLockNoteBytes) return {};
        std::string mark(static_cast<std::size_t>(file.Size()), '\0');
        // Cut to what was read, so a short read leaves no zero bytes at the end.
        mark.resize(file.Read(mark.data(), mark.size()));
        return mark;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace morvex
