#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/posix/Descriptor.h"

namespace morvex {

namespace {

bool StatIs(const std::string& path, bool folder) {
    struct stat info {};
    if (stat(ToNativePath(path).c_str(), &info) != 0) return false;
    return folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

// Writes a new version of target beside it and renames it over target once it is whole and on the disk. The old
// target stays untouched on every failure. Returns 0 or the system error number.
int ReplaceThroughTemporary(const std::string& target, const std::function<bool(int fd)>& write) {
    struct stat old {};
    const bool existed = stat(target.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return syserr::kAccessDenied;
    // As on Windows, a file that may not be written may not be replaced either.
    if (existed && access(target.c_str(), W_OK) != 0) return syserr::LastError(target);

    static unsigned counter = 0;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + ".~" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return syserr::LastError(target);

    bool written = write(fd);
    if (written && existed) fchmod(fd, old.st_mode & 07777);
    if (written) written = fsync(fd) == 0;
    int error = written ? 0 : syserr::LastError(target);
    if (::close(fd) != 0 && written) {
        written = false;
        error = syserr::LastError(target);
    }
    if (written && rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        error = syserr::LastError(target);
    }
    if (!written) unlink(temporary.c_str());
    return error;
}

}  // namespace

bool FileExists(const std::string& path) {
    return StatIs(path, false);
}
bool DirectoryExists(const std::string& path) {
    return StatIs(path, true);
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
    const int source = ::open(ToNativePath(from).c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return false;
    struct stat info {};
    if (fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(source);
        return false;
    }
    const int error = ReplaceThroughTemporary(ToNativePath(to), [source](int target) {
        std::vector<char> block(1 << 20);
        for (;;) {
            const ssize_t got = ::read(source, block.data(), block.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return false;
            if (got == 0) return true;
            if (!posix::WriteAll(target, block.data(), static_cast<std::size_t>(got))) return false;
        }
    });
    ::close(source);
    return error == 0;
}

bool ForceDirectories(const std::string& path) {
    if (path.empty()) return false;
    if (DirectoryExists(path)) return true;
    std::string parent = path;
    while (!parent.empty() && IsPathDelimiter(parent.back())) parent.pop_back();
    parent = FolderOf(parent);
    if (!parent.empty() && parent != path && !ForceDirectories(parent)) return false;
    return mkdir(ToNativePath(path).c_str(), 0777) == 0 || DirectoryExists(path);
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    const int error = ReplaceThroughTemporary(
        ToNativePath(path), [bytes](int fd) { return posix::WriteAll(fd, bytes.data(), bytes.size()); });
    if (error != 0) throw EInOutError(error);
}

std::string GetCurrentDir() {
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
    return Utf8ToAnsi(buffer.data());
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
        struct stat info {};
        const std::string full = (native.empty() ? std::string(".") : native) + "/" + name;
        if (stat(full.c_str(), &info) != 0) continue;
        entries.push_back({Utf8ToAnsi(name), S_ISDIR(info.st_mode), name[0] == '.'});
    }
    closedir(dir);
    return entries;
}

std::string ExecutablePath() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return {};
    return Utf8ToAnsi(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

}  // namespace morvex
