#include "platform/FileLock.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/SystemError.h"
#include "platform/win32/WideText.h"

namespace morvex {

namespace {

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The byte a lock file's lock covers: far beyond any note, so that the note itself stays readable while it is held
// (a lock of LockFileEx keeps others from reading the bytes it covers).
constexpr DWORD kLockedByteHigh = 0x40000000;

HANDLE OpenLockFile(const wchar_t* path) {
    return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A folder is held through a lock file of its own in the system's temp folder, named after the folder's final path
// with its letter case folded, so that every way of writing the folder's path finds the same one. A lock on the
// folder itself would take a handle that keeps others from opening the folder to list it. Empty, with *error set,
// when the folder cannot be opened.
std::wstring FolderLockPath(const std::string& folder, int* error) {
    const HANDLE handle =
        CreateFileW(Wide(folder).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *error = syserr::LastError(folder);
        return {};
    }
    std::wstring path(32768, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    *error = static_cast<int>(GetLastError());
    CloseHandle(handle);
    if (length == 0 || length >= path.size()) return {};
    path.resize(length);
    CharUpperBuffW(path.data(), length);
    // FNV-1a, 64 bits, over the UTF-16 code units.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const wchar_t unit : path) {
        hash = (hash ^ static_cast<std::uint16_t>(unit)) * 0x100000001b3ULL;
    }
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD tempLength = GetTempPathW(MAX_PATH + 1, temp);
    if (tempLength == 0 || tempLength > MAX_PATH) {
        *error = static_cast<int>(GetLastError());
        return {};
    }
    std::wstring lockPath(temp, tempLength);
    lockPath += L"morvex-mod-";
    for (int shift = 60; shift >= 0; shift -= 4) lockPath += L"0123456789abcdef"[(hash >> shift) & 15];
    return lockPath + L".lock";
}

}  // namespace

std::unique_ptr<FileLock> FileLock::TryTake(Kind kind, const std::string& path, int* error) {
    const std::wstring lockPath = kind == Kind::LockFile ? Wide(path) : FolderLockPath(path, error);
    if (lockPath.empty()) {
        if (kind == Kind::LockFile) *error = syserr::kInvalidName;
        return nullptr;
    }
    const HANDLE handle = OpenLockFile(lockPath.c_str());
    if (handle == INVALID_HANDLE_VALUE) {
        *error = syserr::LastError(path);
        return nullptr;
    }
    OVERLAPPED at{};
    at.OffsetHigh = kLockedByteHigh;
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD failure = GetLastError();
        *error = failure == ERROR_LOCK_VIOLATION || failure == ERROR_IO_PENDING ? syserr::kSharingViolation
                                                                                : static_cast<int>(failure);
        CloseHandle(handle);
        return nullptr;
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
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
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
