#include "platform/FileSystem.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/FaultInjection.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/win32/WideText.h"

namespace morvex {

namespace {

bool AttributesAre(const std::string& path, bool folder) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == folder;
}

}  // namespace

bool FileExists(const std::string& path) {
    return AttributesAre(path, false);
}
bool DirectoryExists(const std::string& path) {
    return AttributesAre(path, true);
}

bool FileIsWritable(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return true;
    syserr::SetLastError(syserr::kAccessDenied);
    return false;
}

bool FolderIsWritable(const std::string&) {
    // A folder's read-only attribute only marks it for the shell; it keeps nothing from being written in it.
    return true;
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
    if (const int injected = InjectedFault(FileOperation::CreateFolder)) {
        syserr::SetLastError(injected);
        return false;
    }
    return CreateDirectoryW(Wide(trimmed).c_str(), nullptr) || DirectoryExists(path);
}

bool RemoveFile(const std::string& path) {
    return DeleteFileW(Wide(path).c_str()) != 0;
}

bool RemoveEmptyFolder(const std::string& path) {
    return !path.empty() && RemoveDirectoryW(Wide(path).c_str()) != 0;
}

std::string GetCurrentDir() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) return {};
    std::wstring folder(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, folder.data());
    if (length == 0 || length >= size) return {};
    folder.resize(length);
    return FromWide(folder);
}

bool SetCurrentDir(const std::string& path) {
    if (path.empty()) return false;
    return SetCurrentDirectoryW(Wide(path).c_str()) != 0;
}

std::vector<FolderEntry> ListFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    std::string pattern = path;
    if (!pattern.empty() && !IsPathDelimiter(pattern.back()) && pattern.back() != ':') pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(Wide(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::string name = FromWide(found.cFileName);
        if (name == "." || name == "..") continue;
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entries.push_back({name, isFolder, (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0, !isFolder});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

std::string ExecutablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return FromWide(std::wstring_view(buffer.data(), length));
        if (buffer.size() >= (std::size_t{1} << 16)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace morvex
