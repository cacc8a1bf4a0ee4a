// Windows path texts on a POSIX disk: "\" and "/" both separate, the text is UTF-8 as the disk takes it, and a
// component that does not exist in its exact case is looked up without regard to case, as a Windows file system would.

#include "platform/posix/NativePath.h"

#include <optional>
#include <string>

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/posix/FolderListings.h"

namespace morvex {

namespace {

bool Exists(const std::string& nativePath) {
    struct stat info {};
    return lstat(nativePath.c_str(), &info) == 0;
}

// The path with "/" between its components, as it is written: what the search below returns for a path that exists
// in its exact case.
std::string AsWritten(const std::string& utf8) {
    std::string native;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!IsPathDelimiter(utf8[i])) {
            native.push_back(utf8[i]);
        } else if (native.empty() || native.back() != '/') {
            native.push_back('/');
        }
    }
    return native;
}

// The path when its folder exists as written, with its last component looked up in it without regard to case: a file
// about to be made is most often in a folder that is there, and the folders on the way need no look of their own
// (a path is found only when each folder on the way to it is). Nothing when the folder is not there as written; the
// look the lookup makes at the folder tells that, so that it is not asked for twice.
std::optional<std::string> InFolderAsWritten(const std::string& written) {
    const std::size_t slash = written.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == written.size()) return std::nullopt;
    const std::string name = written.substr(slash + 1);
    const std::string folder = written.substr(0, slash);
    if (name == "." || name == "..") return std::nullopt;
    bool folderThere = false;
    const std::string found = posix::FindIgnoringCase(folder, name, &folderThere);
    if (!folderThere) return std::nullopt;
    return folder + "/" + (found.empty() ? name : found);
}

}  // namespace

std::string ToNativePath(const std::string& path) {
    struct stat info {};
    bool written = false;
    return posix::ToNativePath(path, info, written);
}

namespace posix {

bool StatOfPath(const std::string& path, std::string& native, struct stat& info) {
    bool written = false;
    native = ToNativePath(path, info, written);
    if (written && !S_ISLNK(info.st_mode)) return true;
    return stat(native.c_str(), &info) == 0;
}

std::string ToNativePath(const std::string& path, struct stat& info, bool& isWritten) {
    const std::string& utf8 = path;
    // Most paths exist as written: one look at the whole spares one for each folder on the way.
    std::string written = AsWritten(utf8);
    isWritten = lstat(written.c_str(), &info) == 0;
    if (isWritten) return written;
    if (std::optional<std::string> inFolder = InFolderAsWritten(written)) return *inFolder;
    std::string native;
    std::size_t i = 0;
    if (!utf8.empty() && IsPathDelimiter(utf8[0])) {
        native.assign(1, '/');
        while (i < utf8.size() && IsPathDelimiter(utf8[i])) ++i;
    }
    bool parentExists = true;
    while (i < utf8.size()) {
        std::size_t end = i;
        while (end < utf8.size() && !IsPathDelimiter(utf8[end])) ++end;
        std::string component = utf8.substr(i, end - i);
        const bool isLast = end >= utf8.size();
        while (end < utf8.size() && IsPathDelimiter(utf8[end])) ++end;
        i = end;

        const std::string folder = native;
        if (!native.empty() && native.back() != '/') native.push_back('/');
        if (parentExists && component != "." && component != ".." && !Exists(native + component)) {
            const std::string found = posix::FindIgnoringCase(folder, component);
            if (found.empty()) {
                parentExists = false;
            } else {
                component = found;
            }
        }
        native += component;
        if (isLast && IsPathDelimiter(utf8.back())) native.push_back('/');
    }
    return native;
}

}  // namespace posix

}  // namespace morvex
