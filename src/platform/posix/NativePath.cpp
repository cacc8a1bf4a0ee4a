// Windows path texts on a POSIX disk: "\" and "/" both separate, the text is UTF-8 as the disk takes it, and a
// component that does not exist in its exact case is looked up without regard to case, as a Windows file system would.

#include "platform/posix/NativePath.h"

#include <cerrno>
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
    posix::FolderLook look;
    const std::string found = posix::FindIgnoringCase(folder, name, &look);
    if (!look.there) return std::nullopt;
    return folder + "/" + (found.empty() ? name : found);
}

// The nearest folder above the path's own that is there as written, among the few nearest: the components up to it
// then need no look of their own, nor the next one, which the search found not there as written. Its length in the
// written path, how many components it holds and what lstat told of it; nothing when none of them is there. The
// path's own folder was looked for already.
struct WrittenStart {
    std::size_t length = 0;
    std::size_t components = 0;
    struct stat info {};
};
std::optional<WrittenStart> NearestFolderAsWritten(const std::string& written) {
    constexpr int kLooks = 4;
    std::size_t end = written.rfind('/');
    for (int look = 0; look < kLooks && end != std::string::npos && end > 0; ++look) {
        end = written.rfind('/', end - 1);
        if (end == std::string::npos || end == 0) return std::nullopt;
        WrittenStart start;
        if (lstat(written.substr(0, end).c_str(), &start.info) == 0) {
            start.length = end;
            for (std::size_t i = 0; i < end; ++i) {
                if (written[i] != '/' && (i == 0 || written[i - 1] == '/')) ++start.components;
            }
            return start;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ToNativePath(const std::string& path) {
    struct stat info {};
    bool written = false;
    return posix::ToNativePath(path, info, written);
}

namespace posix {

bool StatOfPath(const std::string& path, std::string& native, struct stat& info, bool* nothingThere) {
    bool written = false;
    bool nothing = false;
    native = ToNativePath(path, info, written, &nothing);
    if (nothingThere != nullptr) *nothingThere = nothing;
    if (written && !S_ISLNK(info.st_mode)) return true;
    if (nothing) {
        errno = ENOENT;
        return false;
    }
    return stat(native.c_str(), &info) == 0;
}

std::string ToNativePath(const std::string& path, struct stat& info, bool& isWritten, bool* nothingThere) {
    const std::string& utf8 = path;
    if (nothingThere != nullptr) *nothingThere = false;
    // Most paths exist as written: one look at the whole spares one for each folder on the way.
    std::string written = AsWritten(utf8);
    isWritten = lstat(written.c_str(), &info) == 0;
    if (isWritten) return written;
    const bool noEntry = errno == ENOENT;
    if (std::optional<std::string> inFolder = InFolderAsWritten(written)) {
        // A file about to be made: no name in the folder stands for it.
        if (nothingThere != nullptr) *nothingThere = noEntry && *inFolder == written;
        return *inFolder;
    }
    std::string native;
    std::size_t i = 0;
    if (!utf8.empty() && IsPathDelimiter(utf8[0])) {
        native.assign(1, '/');
        while (i < utf8.size() && IsPathDelimiter(utf8[i])) ++i;
    }
    // A file in a folder not yet made, most often: the folders above it that are there as written are taken as they
    // stand, and the lookup goes on from the nearest of them, whose look is its stamp when it is a folder and no link.
    const std::optional<WrittenStart> start = NearestFolderAsWritten(written);
    const struct stat* startStamp = start && S_ISDIR(start->info.st_mode) ? &start->info : nullptr;
    if (start) {
        native = written.substr(0, start->length);
        for (std::size_t skipped = 0; skipped < start->components; ++skipped) {
            while (i < utf8.size() && !IsPathDelimiter(utf8[i])) ++i;
            while (i < utf8.size() && IsPathDelimiter(utf8[i])) ++i;
        }
    }
    bool parentExists = true;
    bool firstAfterStart = start.has_value();
    while (i < utf8.size()) {
        std::size_t end = i;
        while (end < utf8.size() && !IsPathDelimiter(utf8[end])) ++end;
        std::string component = utf8.substr(i, end - i);
        const bool isLast = end >= utf8.size();
        while (end < utf8.size() && IsPathDelimiter(utf8[end])) ++end;
        i = end;

        const std::string folder = native;
        if (!native.empty() && native.back() != '/') native.push_back('/');
        // The component after the nearest folder there as written was found not there as written by that search.
        const bool knownNotWritten = firstAfterStart;
        firstAfterStart = false;
        if (parentExists && component != "." && component != ".." && (knownNotWritten || !Exists(native + component))) {
            posix::FolderLook look;
            const std::string found =
                posix::FindIgnoringCase(folder, component, &look, knownNotWritten ? startStamp : nullptr);
            if (found.empty()) {
                parentExists = false;
                // A folder whose names were read holds none for it: nothing is at the path, not even a link.
                if (nothingThere != nullptr && look.listed) *nothingThere = true;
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
