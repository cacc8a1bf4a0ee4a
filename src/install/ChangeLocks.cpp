#include "install/ChangeLocks.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "install/InstallTexts.h"
#include "platform/FileLock.h"
#include "platform/SystemError.h"
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

// What holds the program folder's lock, as its note says.
std::string WhatHolds(const std::string& lockPath) {
    const std::string note = ReadLockNote(lockPath);
    // A note is one line of ours; anything else is not shown.
    if (note.empty() || note.find_first_of("\r\n") != std::string::npos) {
        return InstallText(installtext::kHeldBySomeone, lockPath);
    }
    return note;
}

// Null, changing nothing, when there is no folder to lock; EChangeBusy, with what whatHolds() says, when another
// holds it; a failure naming the lock when it cannot be taken for another reason.
template <typename WhatHoldsIt>
std::unique_ptr<FileLock> Take(FileLock::Kind kind, const std::string& path, WhatHoldsIt whatHolds) {
    int error = 0;
    std::unique_ptr<FileLock> lock = FileLock::Take(kind, path, ChangeLockWait(), &error);
    if (lock || error == syserr::kPathNotFound || error == syserr::kFileNotFound) return lock;
    if (error == syserr::kSharingViolation) throw EChangeBusy(InstallText(installtext::kChangeBusy, whatHolds()));
    throw Exception(InstallText(installtext::kCannotLock, {path, EInOutError(error).Message()}));
}

}  // namespace

std::chrono::milliseconds ChangeLockWait() {
    const char* const set = std::getenv(kChangeLockWaitVariable);
    if (set == nullptr) return kChangeLockWait;
    const char* const end = set + std::strlen(set);
    long long milliseconds = 0;
    const auto [stop, error] = std::from_chars(set, end, milliseconds);
    if (error != std::errc() || stop != end || milliseconds < 0) return kChangeLockWait;
    return std::min(kChangeLockWait, std::chrono::milliseconds{milliseconds});
}

std::string ProgramLockPath(const std::string& exeFolder) {
    return BackupFolderOf(exeFolder) + kProgramLockName;
}

bool ProgramFolderBusy(const std::string& exeFolder) {
    int error = 0;
    const std::unique_ptr<FileLock> lock =
        FileLock::Take(FileLock::Kind::LockFile, ProgramLockPath(exeFolder), std::chrono::milliseconds{0}, &error);
    return !lock && error == syserr::kSharingViolation;
}

ProgramFolderLock::ProgramFolderLock(const std::string& exeFolder, const std::string& doing) {
    const std::string path = ProgramLockPath(exeFolder);
    lock_ = Take(FileLock::Kind::LockFile, path, [&] { return WhatHolds(path); });
    Doing(doing);
}

// A note left behind would name an operation long ended to whoever finds the next holder's lock before its note.
ProgramFolderLock::~ProgramFolderLock() {
    Doing({});
}

void ProgramFolderLock::Doing(const std::string& doing) {
    if (lock_) lock_->SetNote(doing);
}

ModFolderLock::ModFolderLock(const std::string& modFolder)
    : lock_(Take(FileLock::Kind::Folder, modFolder,
                 [&] { return InstallText(installtext::kHeldModElsewhere, modFolder); })) {}

ModFolderLock::~ModFolderLock() = default;

}  // namespace morvex
