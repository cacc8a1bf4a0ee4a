#include "platform/FileLock.h"

#include <windows.h>

#include "platform/SystemError.h"

namespace morvex {

namespace {

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The byte a lock file's lock covers: far beyond any note, so that the note itself stays readable while it is held
// (a lock of LockFileEx keeps others from reading the bytes it covers).
constexpr DWORD kLockedByteHigh = 0x40000000;

HANDLE OpenLockFile(const std::string& path) {
    return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A folder is held by a handle that asks for the right to delete it and lets nobody else have that right: a second
// such handle is refused, while whoever lists the folder or works on the files in it (they share deleting, as the
// system's own folder handles do) goes on as before.
HANDLE OpenFolder(const std::string& path) {
    return CreateFileA(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

std::unique_ptr<FileLock> FileLock::TryTake(Kind kind, const std::string& path, int* error) {
    const HANDLE handle = kind == Kind::LockFile ? OpenLockFile(path) : OpenFolder(path);
    if (handle == INVALID_HANDLE_VALUE) {
        *error = syserr::LastError(path);
        return nullptr;
    }
    if (kind == Kind::LockFile) {
        OVERLAPPED at{};
        at.OffsetHigh = kLockedByteHigh;
        if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            const DWORD failure = GetLastError();
            *error = failure == ERROR_LOCK_VIOLATION || failure == ERROR_IO_PENDING ? syserr::kSharingViolation
                                                                                    : static_cast<int>(failure);
            CloseHandle(handle);
            return nullptr;
        }
    }
    return std::unique_ptr<FileLock>(new FileLock(reinterpret_cast<std::intptr_t>(handle)));
}

FileLock::~FileLock() {
    // Closing the handle lets go of its lock.
    CloseHandle(Handle(handle_));
}

void FileLock::SetNote(const std::string& note) {
    const HANDLE file = Handle(handle_);
    if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !SetEndOfFile(file)) return;
    DWORD put = 0;
    WriteFile(file, note.data(), static_cast<DWORD>(note.size()), &put, nullptr);
}

std::string ReadLockNote(const std::string& path) {
    // Its holder writes it: sharing writing is what lets it be read at all.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string note(kMaxLockNoteBytes + 1, '\0');
    DWORD got = 0;
    const bool read = ReadFile(file, note.data(), static_cast<DWORD>(note.size()), &got, nullptr);
    CloseHandle(file);
    if (!read || got > kMaxLockNoteBytes) return {};
    note.resize(got);
    return note;
}

}  // namespace morvex
