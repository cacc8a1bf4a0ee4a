#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FaultInjection.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/posix/FolderListings.h"
#include "platform/posix/NativePath.h"

namespace morvex {

namespace {

bool StatIs(const std::string& path, bool folder) {
    std::string native;
    struct stat info {};
    if (!posix::StatOfPath(path, native, info)) return false;
    return folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

}  // namespace

bool FileExists(const std::string& path) {
    return StatIs(path, false);
}
bool DirectoryExists(const std::string& path) {
    return StatIs(path, true);
}

bool FileIsWritable(const std::string& path) {
    // The system's own answer, which also knows of an immutable file and of a read-only mount, for root as well.
    return access(ToNativePath(path).c_str(), W_OK) == 0;
}

bool FolderIsWritable(const std::string& path) {
    // Adding or removing an entry takes search permission on the folder as well as write
    // permission, hence X_OK.
    return access(ToNativePath(path).c_str(), W_OK | X_OK) == 0;
}

bool ForceDirectories(const std::string& path) {
    if (path.empty()) return false;
    if (DirectoryExists(path)) return true;
    std::string parent = path;
    while (!parent.empty() && IsPathDelimiter(parent.back())) parent.pop_back();
    parent = FolderOf(parent);
    if (!parent.empty() && parent != path && !ForceDirectories(parent)) return false;
    if (const int injected = InjectedFault(FileOperation::CreateFolder)) {
        syserr::SetLastError(injected);
        return false;
    }
    const std::string native = ToNativePath(path);
    posix::FolderUpdate update(native);
    if (mkdir(native.c_str(), 0777) == 0) {
        update.Done({posix::NameIn(native)}, {});
        return true;
    }
    return DirectoryExists(path);
}

bool RemoveFile(const std::string& path) {
    const std::string native = ToNativePath(path);
    struct stat info {};
    if (lstat(native.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    posix::FolderUpdate update(native);
    if (unlink(native.c_str()) != 0) return false;
    update.Done({}, {posix::NameIn(native)});
    return true;
}

bool RemoveEmptyFolder(const std::string& path) {
    if (path.empty()) return false;
    const std::string native = ToNativePath(path);
    posix::FolderUpdate update(native);
    if (rmdir(native.c_str()) != 0) return false;
    update.Done({}, {posix::NameIn(native)});
    return true;
}

std::string GetCurrentDir() {
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

bool SetCurrentDir(const std::string& path) {
    if (path.empty()) return false;
    return chdir(ToNativePath(path).c_str()) == 0;
}

std::vector<FolderEntry> ListFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    const std::string native = ToNativePath(path);
    DIR* dir = opendir(native.empty() ? "." : native.c_str());
    if (dir == nullptr) return entries;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // The folder's own record tells a folder or a plain file on most file systems; a link, or a file system that
        // does not say, takes a look at what the name leads to.
        mode_t type = entry->d_type == DT_DIR ? S_IFDIR : entry->d_type == DT_REG ? S_IFREG : 0;
        if (type == 0) {
            struct stat info {};
            const std::string full = (native.empty() ? std::string(".") : native) + "/" + name;
            if (stat(full.c_str(), &info) != 0) continue;
            type = info.st_mode & S_IFMT;
        }
        entries.push_back({std::string(name), S_ISDIR(type), name[0] == '.', S_ISREG(type)});
    }
    closedir(dir);
    return entries;
}

std::string ExecutablePath() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return {};
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace morvex
