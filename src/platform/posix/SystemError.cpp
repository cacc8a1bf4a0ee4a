/*
 * Translates errno into the Windows-style error numbers the program works with, and back.
 * LastError reads errno as it stands, so it has to follow the failed call before another one
 * changes it. Several errno values share one number, so a round trip keeps the number but not
 * always the errno: EPERM becomes kAccessDenied, which SetLastError stores as EACCES.
 */
#include "platform/SystemError.h"

#include <sys/stat.h>

#include <cerrno>

namespace morvex::syserr {

namespace {

bool ParentFolderExists(const std::string& nativePath) {
    std::string parent = nativePath;
    while (!parent.empty() && parent.back() == '/') parent.pop_back();
    const std::size_t slash = parent.rfind('/');
    if (slash == std::string::npos) return true;  // relative to the current folder, which exists
    // For "/a/b" the slash is at 2 and "/a" remains; for "/a" it is at 0, and one character is
    // kept so that the root itself is checked.
    parent.resize(slash == 0 ? 1 : slash);
    struct stat info {};
    return stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int LastError(const std::string& nativePath) {
    switch (errno) {
        case ENOENT:
            // POSIX has one code where Windows has two. With "/data/x" missing, the answer is
            // kFileNotFound if "/data" is a folder and kPathNotFound if not. Without a path there
            // is nothing to check, and the file is taken as the missing part. The check calls
            // stat, which may change errno.
            return nativePath.empty() || ParentFolderExists(nativePath) ? kFileNotFound : kPathNotFound;
        case ENOTDIR:
            return kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return kAccessDenied;
        case EMFILE:
        case ENFILE:
            return kTooManyOpenFiles;
        case ENOSPC:
        case EDQUOT:
            return kDiskFull;
        case EFBIG:
            return kFileTooLarge;
        case EEXIST:
            return kFileExists;
        case ENAMETOOLONG:
            return kFilenameTooLong;
        case EBUSY:
        case ETXTBSY:
        case EWOULDBLOCK:
            return kSharingViolation;
        case EBADF:
            return kInvalidHandle;
        case ENOMEM:
            return kNotEnoughMemory;
        case EINVAL:
            return kInvalidParameter;
        case ENOTEMPTY:
            return kDirNotEmpty;
        case EIO:
        default:
            return kIoDevice;
    }
}

// The errno that LastError maps back to the number; a number it never gives comes back as 1117.
void SetLastError(int error) {
    switch (error) {
        case kFileNotFound:
            errno = ENOENT;
            break;
        case kPathNotFound:
            // ENOENT would come back as kFileNotFound whenever LastError gets no path or finds the
            // parent folder; ENOTDIR gives kPathNotFound in each case.
            errno = ENOTDIR;
            break;
        case kTooManyOpenFiles:
            errno = EMFILE;
            break;
        case kAccessDenied:
            errno = EACCES;
            break;
        case kInvalidHandle:
            errno = EBADF;
            break;
        case kNotEnoughMemory:
            errno = ENOMEM;
            break;
        case kSharingViolation:
            errno = EBUSY;
            break;
        case kFileExists:
            errno = EEXIST;
            break;
        case kInvalidParameter:
            errno = EINVAL;
            break;
        case kDiskFull:
            errno = ENOSPC;
            break;
        case kDirNotEmpty:
            errno = ENOTEMPTY;
            break;
        case kFilenameTooLong:
            errno = ENAMETOOLONG;
            break;
        case kFileTooLarge:
            errno = EFBIG;
            break;
        default:
            errno = EIO;
            break;
    }
}

}  // namespace morvex::syserr
