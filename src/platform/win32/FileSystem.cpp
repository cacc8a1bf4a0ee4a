#include "platform/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"

namespace morvex {

namespace {

constexpr std::size_t kMaxPathText = MAX_PATH - 1;
constexpr std::size_t kTemporaryNameLength = 15;  // "~mvPPPPCCCC.tmp"

bool AttributesAre(const std::string& path, bool folder) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == folder;
}

// The text up to and including the last delimiter or ":", so that a name put after it lands in the same folder,
// also for "C:name" and a bare name.
std::string FolderPrefix(const std::string& path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathDelimiter(path[i - 1]) || path[i - 1] == ':') return path.substr(0, i);
    }
    return {};
}

// Reserves a new, empty file beside target under a name of its own: short, so that it fits wherever target fits.
// Empty when none could be made; *error then holds the reason.
std::string ReserveTemporaryBeside(const std::string& target, int* error) {
    static unsigned counter = 0;
    const std::string prefix = FolderPrefix(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[kTemporaryNameLength + 1];
        std::snprintf(name, sizeof name, "~mv%04lx%04x.tmp", GetCurrentProcessId() & 0xFFFF, ++counter & 0xFFFF);
        const std::string temporary = prefix + name;
        const HANDLE file =
            CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return temporary;
        }
        *error = syserr::LastError();
        if (*error != syserr::kFileExists && *error != ERROR_ALREADY_EXISTS) break;
    }
    return {};
}

void RemoveTemporary(const std::string& temporary) {
    // A copy takes the attributes of its source, read-only among them.
    SetFileAttributesA(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(temporary.c_str());
}

// Whether target may be replaced, asked the way a program that rewrites it in place would ask, so that the answer
// is the one such a program would get: 32 while another program holds the file, 5 for a read-only file or a folder.
// The right to delete is asked for as well, because the rename that replaces the file needs it. Returns 0 or the
// system error number; a target that does not exist yet may be made.
int MayReplace(const std::string& target) {
    const HANDLE file = CreateFileA(target.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const int error = syserr::LastError();
        return error == syserr::kFileNotFound ? 0 : error;
    }
    CloseHandle(file);
    return 0;
}

// Puts the finished temporary in the place of target in one rename; on failure target is as it was and the
// temporary is gone. Returns 0 or the system error number.
int MoveOver(const std::string& temporary, const std::string& target) {
    if (MoveFileExA(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    const int error = syserr::LastError();
    RemoveTemporary(temporary);
    return error;
}

bool WriteAll(HANDLE file, std::string_view bytes, int* error) {
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::size_t{1} << 30));
        DWORD put = 0;
        if (!WriteFile(file, bytes.data(), piece, &put, nullptr)) {
            *error = syserr::LastError();
            return false;
        }
        if (put == 0) {
            *error = syserr::kDiskFull;
            return false;
        }
        bytes.remove_prefix(put);
    }
    return true;
}

}  // namespace

bool FileExists(const std::string& path) {
    return AttributesAre(path, false);
}
bool DirectoryExists(const std::string& path) {
    return AttributesAre(path, true);
}

// The system's copy, with its fail-if-exists argument false, goes to a temporary beside the target: a copy that fails
// half-way (a full disk) must leave the old target whole.
bool CopyFileReplacing(const std::string& from, const std::string& to) {
    if (!FileExists(from) || MayReplace(to) != 0) return false;
    // A target whose name is shorter than the temporary's may still fit where the temporary would not.
    if (FolderPrefix(to).size() + kTemporaryNameLength > kMaxPathText) {
        return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
    }
    int error = 0;
    const std::string temporary = ReserveTemporaryBeside(to, &error);
    if (temporary.empty()) return false;
    if (!CopyFileA(from.c_str(), temporary.c_str(), FALSE)) {
        RemoveTemporary(temporary);
        return false;
    }
    return MoveOver(temporary, to) == 0;
}

bool ForceDirectories(const std::string& path) {
    if (path.empty()) return false;
    if (DirectoryExists(path)) return true;
    std::string trimmed = path;
    while (!trimmed.empty() && IsPathDelimiter(trimmed.back())) trimmed.pop_back();
    // A drive or a root that does not exist cannot be made.
    if (trimmed.empty() || trimmed.back() == ':') return false;
    const std::string parent = FolderOf(trimmed);
    if (!parent.empty() && parent != path && !ForceDirectories(parent)) return false;
    return CreateDirectoryA(trimmed.c_str(), nullptr) || DirectoryExists(path);
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    int error = MayReplace(path);
    if (error != 0) throw EInOutError(error);
    const std::string temporary = ReserveTemporaryBeside(path, &error);
    if (temporary.empty()) throw EInOutError(error);

    const HANDLE file =
        CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool written = file != INVALID_HANDLE_VALUE;
    if (!written) error = syserr::LastError();
    if (written) written = WriteAll(file, bytes, &error);
    if (written && !FlushFileBuffers(file)) {
        written = false;
        error = syserr::LastError();
    }
    if (file != INVALID_HANDLE_VALUE && !CloseHandle(file) && written) {
        written = false;
        error = syserr::LastError();
    }
    if (!written) {
        RemoveTemporary(temporary);
        throw EInOutError(error);
    }
    error = MoveOver(temporary, path);
    if (error != 0) throw EInOutError(error);
}

std::string GetCurrentDir() {
    const DWORD size = GetCurrentDirectoryA(0, nullptr);
    if (size == 0) return {};
    std::string folder(size, '\0');
    const DWORD length = GetCurrentDirectoryA(size, folder.data());
    if (length == 0 || length >= size) return {};
    folder.resize(length);
    return folder;
}

bool SetCurrentDir(const std::string& path) {
    if (path.empty()) return false;
    return SetCurrentDirectoryA(path.c_str()) != 0;
}

std::vector<FolderEntry> ListFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    std::string pattern = path;
    if (!pattern.empty() && !IsPathDelimiter(pattern.back()) && pattern.back() != ':') pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                           (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0});
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return entries;
}

std::string ExecutablePath() {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return std::string(buffer.data(), length);
        if (buffer.size() >= (std::size_t{1} << 16)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace morvex
