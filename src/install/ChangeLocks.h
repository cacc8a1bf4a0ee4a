#pragma once
// One change at a time. Every operation that changes a mod or the install journal (an install, the put-back of an
// unfinished install, a restore) holds two locks for its whole length, always taken in this order:
//   1. the program folder's lock: the file "install.lock" in the Backup folder beside the program. It keeps the
//      journal, the backup log and the temp folder to one operation, so the window program and the command line
//      beside it wait for each other. An extraction of a package into the temp folder holds it too
//      (install/TempExtraction.h);
//   2. the mod's lock: on the mod's folder (platform/FileLock.h), so that copies of the program from other folders
//      keep out as well.
// They are the system's own locks (platform/FileLock.h): a process that dies lets go of them.
//
// An operation that finds a lock taken waits kChangeLockWait, then is refused with EChangeBusy, whose message says
// what holds it ("another install into ... is running"); it has changed nothing. The variable
// MORVEX_CHANGE_LOCK_WAIT_MS (whole milliseconds) shortens the wait, never lengthens it: tests that hold a lock on
// purpose set it rather than sit through the whole wait each time. A Backup or mod folder that does not exist cannot
// be locked and is not: the operation then fails on its own, before it changes anything.

#include <chrono>
#include <memory>
#include <string>

#include "platform/Errors.h"

namespace morvex {

class FileLock;

inline constexpr std::chrono::milliseconds kChangeLockWait{3000};
inline constexpr char kChangeLockWaitVariable[] = "MORVEX_CHANGE_LOCK_WAIT_MS";
inline constexpr char kProgramLockName[] = "install.lock";

// Refused: another operation holds a lock. Nothing has changed.
class EChangeBusy : public Exception {
public:
    using Exception::Exception;
};

class ProgramFolderLock {
public:
    // doing is what a process that finds it taken is told: one of the InstallText notes, as a program text.
    ProgramFolderLock(const std::string& exeFolder, const std::string& doing);
    ~ProgramFolderLock();
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    // Says what is done under it now.
    void Doing(const std::string& doing);

private:
    std::unique_ptr<FileLock> lock_;
};

class ModFolderLock {
public:
    explicit ModFolderLock(const std::string& modFolder);
    ~ModFolderLock();
    ModFolderLock(const ModFolderLock&) = delete;
    ModFolderLock& operator=(const ModFolderLock&) = delete;

private:
    std::unique_ptr<FileLock> lock_;
};

// The locks of a change that learns its mod from what it reads under the program folder's lock (a journal, a record of
// the history): that lock first, the mod's once it is known.
class ProgramThenModLocks {
public:
    // Until the mod is known, a waiting process is told only that the program folder is taken.
    explicit ProgramThenModLocks(const std::string& exeFolder) : program_(exeFolder, {}) {}

    // doing is what a process that finds the program folder taken is told from now on.
    void TakeMod(const std::string& modFolder, const std::string& doing) {
        program_.Doing(doing);
        mod_ = std::make_unique<ModFolderLock>(modFolder);
    }

private:
    ProgramFolderLock program_;
    std::unique_ptr<ModFolderLock> mod_;
};

// kChangeLockWait, or less when kChangeLockWaitVariable says so; a value that is not a whole number is ignored.
std::chrono::milliseconds ChangeLockWait();

// The lock file of the program folder.
std::string ProgramLockPath(const std::string& exeFolder);

// Another operation holds the program folder's lock at this moment (looked at without waiting): a journal that says
// "installing" then belongs to an install still running, not to one cut short.
bool ProgramFolderBusy(const std::string& exeFolder);

}  // namespace morvex
