#include "platform/PathKind.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/posix/NativePath.h"

namespace morvex {

PathInfo InfoOfPath(const std::string& path) {
    std::string native;
    struct stat info {};
    bool nothingThere = false;
    if (!posix::StatOfPath(path, native, info, &nothingThere)) {
        if (nothingThere) return {PathKind::Missing, 0};
        if (errno == ELOOP) return {PathKind::LinkLoop, 0};
        struct stat link {};
        if (lstat(native.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return {PathKind::DeadLink, 0};
        return {PathKind::Missing, 0};
    }
    if (S_ISDIR(info.st_mode)) return {PathKind::Folder, 0};
    if (!S_ISREG(info.st_mode)) return {PathKind::SystemFile, 0};
    return {PathKind::Regular, static_cast<std::uint64_t>(info.st_size)};
}

}  // namespace morvex
