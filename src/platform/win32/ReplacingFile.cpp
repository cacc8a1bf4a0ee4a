#include "platform/ReplacingFile.h"

#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/win32/WideText.h"

namespace morvex {

namespace {

constexpr std::size_t kMaxPathText = MAX_PATH - 1;
constexpr std::size_t kTemporaryNameLength = 15;  // "~mvPPPPCCCC.tmp"

// The process part of a temporary's name ("PPPP" of "~mvPPPPCCCC.tmp") for every other process now running: a
// temporary of one of them may be a write still going on (two program folders share the user's state folder, and
// a temporary's name does not say which file it is for), so it is not a leftover.
std::unordered_set<unsigned> OtherRunningProcesses() {
    std::unordered_set<unsigned> running;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return running;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    const DWORD self = GetCurrentProcessId();
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID != self) running.insert(entry.th32ProcessID & 0xFFFF);
    }
    CloseHandle(snapshot);
    // Our own temporaries are leftovers (this process writes one file of a folder at a time), unless another process
    // shares the low bits of our id: then they are left, as its own might be.
    return running;
}

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The text up to and including the last delimiter or ":", so that a name put after it lands in the same folder,
// also for "C:name" and a bare name.
std::string FolderPrefix(const std::string& path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathDelimiter(path[i - 1]) || path[i - 1] == ':') return path.substr(0, i);
    }
    return {};
}

// Whether target may be replaced, asked the way a program that rewrites it in place would ask, so that the answer
// is the one such a program would get: 32 while another program holds the file, 5 for a read-only file or a folder.
// The right to delete is asked for as well, because the rename that replaces the file needs it. Returns 0 or the
// system error number; a target that does not exist yet may be made.
int MayReplace(const std::string& target) {
    const HANDLE file = CreateFileW(Wide(target).c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const int error = syserr::LastError();
        return error == syserr::kFileNotFound ? 0 : error;
    }
    CloseHandle(file);
    return 0;
}

}  // namespace

// The temporary gets a short name of its own, so that it fits wherever the file's name fits.
int ReplacingFile::BeginNative() {
    target_ = path_;
    if (const int error = MayReplace(target_)) return error;
    const std::string prefix = FolderPrefix(target_);
    // A copy onto a file whose name is shorter than the temporary's may still fit where the temporary would not.
    if (purpose_ != Purpose::Write && prefix.size() + kTemporaryNameLength > kMaxPathText) {
        direct_ = true;
        return 0;
    }
    static std::atomic<unsigned> counter{0};
    int error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[kTemporaryNameLength + 1];
        std::snprintf(name, sizeof name, "~mv%04lx%04x.tmp", GetCurrentProcessId() & 0xFFFF, ++counter & 0xFFFF);
        const std::string temporary = prefix + name;
        const HANDLE file =
            CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(file);
            temporary_ = temporary;
            return 0;
        }
        error = syserr::LastError();
        if (error != syserr::kFileExists && error != ERROR_ALREADY_EXISTS) break;
    }
    return error;
}

int ReplacingFile::WriteNative(const void* bytes, std::size_t count) {
    std::string_view rest(static_cast<const char*>(bytes), count);
    while (!rest.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(rest.size(), std::size_t{1} << 30));
        DWORD put = 0;
        if (!WriteFile(Handle(handle_), rest.data(), piece, &put, nullptr)) return syserr::LastError();
        if (put == 0) return syserr::kDiskFull;
        rest.remove_prefix(put);
    }
    return 0;
}

namespace {

// Hands what an open file holds to seen, block after block, from its start.
int ReadBack(HANDLE file, const std::function<void(const void*, std::size_t)>& seen) {
    // Not set to zero first: each read fills what is then used of it.
    constexpr DWORD kBlock = 1 << 20;
    const std::unique_ptr<char[]> block(new char[kBlock]);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, block.get(), kBlock, &got, nullptr)) return syserr::LastError();
        if (got == 0) return 0;
        seen(block.get(), got);
    }
}

}  // namespace

// The system's copy, with its fail-if-exists argument false, fills the temporary: a copy that fails half-way (a full
// disk) leaves the old file whole. It takes the attributes of its source. The system's copy shows no bytes, nor puts
// them on the disk: the copy is opened again, what seen is to see is read back from it, and the flush keeps the
// handle. Until then the copy is writable even when its source was read-only.
// A hard link's file could be put on the disk only through a handle that may write it, which a file the game holds
// open refuses: Windows copies.
int ReplacingFile::LinkNative(const std::string& source, const std::function<void(const void*, std::size_t)>& seen) {
    return CopyNative(source, seen);
}

int ReplacingFile::CopyNative(const std::string& source, const std::function<void(const void*, std::size_t)>& seen) {
    if (handle_ != -1) CloseHandle(Handle(handle_));
    handle_ = -1;
    const std::string& into = direct_ ? target_ : temporary_;
    if (!CopyFileW(Wide(source).c_str(), Wide(into).c_str(), FALSE)) return syserr::LastError();
    const bool flush = sync_ == Sync::ToDisk;
    if (!flush && !seen) return 0;
    const DWORD attributes = GetFileAttributesW(Wide(into).c_str());
    if (flush && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        if (!SetFileAttributesW(Wide(into).c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) return syserr::LastError();
        keptMode_ = attributes;
        keepMode_ = true;
    }
    // Readers may stay: a virus scanner looking at the new file must not make the copy fail.
    const HANDLE file = CreateFileW(Wide(into).c_str(), GENERIC_READ | (flush ? GENERIC_WRITE : 0), FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return syserr::LastError();
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return seen ? ReadBack(file, seen) : 0;
}

// The system's lazy writer begins on its own; the flush waits for what it has not done.
void ReplacingFile::StartFlushNative() {}

int ReplacingFile::ParkNative(bool* flushed) {
    *flushed = true;
    return FlushNative();
}

int ReplacingFile::FlushNative() {
    if (handle_ == -1) return 0;
    const HANDLE file = Handle(handle_);
    handle_ = -1;
    int error = sync_ == Sync::Unsynced || FlushFileBuffers(file) ? 0 : syserr::LastError();
    if (!CloseHandle(file) && error == 0) error = syserr::LastError();
    // A copy's read-only attribute, which it took from its source, comes back once it is on the disk.
    if (keepMode_ && error == 0 && !SetFileAttributesW(Wide(direct_ ? target_ : temporary_).c_str(), keptMode_)) {
        error = syserr::LastError();
    }
    return error;
}

int ReplacingFile::MoveNative() {
    if (direct_) return 0;
    if (!MoveFileExW(Wide(temporary_).c_str(), Wide(target_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return syserr::LastError();
    }
    temporary_.clear();
    return 0;
}

// A rename with MOVEFILE_WRITE_THROUGH is on the disk when it returns: there is no folder to sync.
int ReplacingFile::SyncFolderNative() {
    return 0;
}

std::string ReplacingFile::TargetFolder() const {
    const std::size_t slash = target_.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : target_.substr(0, slash);
}

bool ReplacingFile::RemoveLeftovers(const std::string& path) {
    const std::string prefix = FolderPrefix(path);
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(Wide(prefix + "~mv*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return true;
    std::vector<std::string> leftovers;
    const std::unordered_set<unsigned> running = OtherRunningProcesses();
    do {
        const std::string name = FromWide(found.cFileName);
        const bool ours = name.size() == kTemporaryNameLength &&
                          name.substr(3, 8).find_first_not_of("0123456789abcdef") == std::string::npos;
        const bool anotherIsWriting = ours && running.count(std::stoul(name.substr(3, 4), nullptr, 16)) != 0;
        if (ours && !anotherIsWriting && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            leftovers.push_back(prefix + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    bool removed = true;
    for (const std::string& leftover : leftovers) {
        SetFileAttributesW(Wide(leftover).c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileW(Wide(leftover).c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) removed = false;
    }
    return removed;
}

void ReplacingFile::DiscardNative() {
    if (handle_ != -1) CloseHandle(Handle(handle_));
    handle_ = -1;
    if (temporary_.empty()) return;
    // A copy takes the attributes of its source, read-only among them.
    SetFileAttributesW(Wide(temporary_).c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(Wide(temporary_).c_str());
    temporary_.clear();
}

}  // namespace morvex
