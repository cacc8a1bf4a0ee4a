#include "platform/NativeFile.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "platform/SystemError.h"
#include "platform/win32/WideText.h"

namespace morvex {

namespace {

// ReadFile and WriteFile count in DWORD; larger requests go through in pieces of this size.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// A reinterpret_cast is not allowed in a constant expression, hence const and not constexpr.
const std::intptr_t kClosed = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);

}  // namespace

std::unique_ptr<NativeFile> NativeFile::OpenNative(const std::string& path, Open open, Share share, int* error) {
    DWORD access = GENERIC_WRITE;
    DWORD disposition = OPEN_EXISTING;
    switch (open) {
        case Open::ReadExisting:
            access = GENERIC_READ;
            break;
        case Open::CreateOrEmpty:
            disposition = CREATE_ALWAYS;
            break;
        case Open::CreateOrOverwrite:
            disposition = OPEN_ALWAYS;
            break;
        case Open::AppendExisting:
            break;
        case Open::CreateNew:
            disposition = CREATE_NEW;
            break;
    }
    const DWORD sharing = share == Share::DenyWrite    ? FILE_SHARE_READ
                          : share == Share::AllowWrite ? FILE_SHARE_READ | FILE_SHARE_WRITE
                                                       : 0;
    const HANDLE file =
        CreateFileW(Wide(path).c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *error = syserr::LastError(path);
        return nullptr;
    }
    if (open == Open::AppendExisting && !SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_END)) {
        *error = syserr::LastError(path);
        CloseHandle(file);
        return nullptr;
    }
    return std::unique_ptr<NativeFile>(new NativeFile(reinterpret_cast<std::intptr_t>(file)));
}

NativeFile::~NativeFile() {
    if (handle_ != kClosed) CloseHandle(Handle(handle_));
}

// One call reads at most 1 GiB and may give less than count, so callers must go by *done. True
// with *done at 0 for a nonzero count is the end of the file.
bool NativeFile::Read(void* buffer, std::size_t count, std::size_t* done, int* error) {
    DWORD got = 0;
    if (!ReadFile(Handle(handle_), buffer, static_cast<DWORD>(std::min(count, kMaxTransfer)), &got, nullptr)) {
        *error = syserr::LastError();
        *done = 0;
        return false;
    }
    *done = got;
    return true;
}

// Windows reads ahead only after reads that follow one another, so a seek needs no advice.
bool NativeFile::Seek(std::uint64_t offset, int* error) {
    // The system takes a signed offset; a larger value would turn negative in the cast.
    if (offset > static_cast<std::uint64_t>(INT64_MAX)) {
        *error = syserr::kInvalidParameter;
        return false;
    }
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(Handle(handle_), position, nullptr, FILE_BEGIN)) {
        *error = syserr::LastError();
        return false;
    }
    return true;
}

bool NativeFile::WriteNative(const void* buffer, std::size_t count, int* error) {
    const auto* bytes = static_cast<const char*>(buffer);
    while (count > 0) {
        DWORD put = 0;
        if (!WriteFile(Handle(handle_), bytes, static_cast<DWORD>(std::min(count, kMaxTransfer)), &put, nullptr)) {
            *error = syserr::LastError();
            return false;
        }
        // A write that succeeds with no bytes would keep this loop going forever, so it ends as a
        // full disk.
        if (put == 0) {
            *error = syserr::kDiskFull;
            return false;
        }
        bytes += put;
        count -= put;
    }
    return true;
}

bool NativeFile::CutHere(int* error) {
    if (SetEndOfFile(Handle(handle_))) return true;
    *error = syserr::LastError();
    return false;
}

bool NativeFile::ToDisk(int* error) {
    if (FlushFileBuffers(Handle(handle_))) return true;
    *error = syserr::LastError();
    return false;
}

bool NativeFile::Close(int* error) {
    const HANDLE file = Handle(handle_);
    // Marked closed before the attempt, so that the destructor does not close the handle again
    // even when this close fails.
    handle_ = kClosed;
    if (!CloseHandle(file)) {
        *error = syserr::LastError();
        return false;
    }
    return true;
}

std::uint64_t NativeFile::Size() const {
    LARGE_INTEGER size{};
    // A failed query gives 0, the same as an empty file.
    if (!GetFileSizeEx(Handle(handle_), &size)) return 0;
    return static_cast<std::uint64_t>(size.QuadPart);
}

}  // namespace morvex
