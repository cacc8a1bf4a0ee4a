#include "gui/widgets/Volumes.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>

#include "gui/widgets/AnsiText.h"
#include "platform/CodePage.h"
#include "platform/FileNameCase.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace morvex {

namespace {

// Types are compared whole: "fuse.portal" is left out, but another "fuse." type passes. Plain
// "tmpfs" is not listed, so such a mount is judged by its folder alone.
constexpr std::array<std::string_view, 28> kPseudoFileSystems = {
    "autofs",      "binfmt_misc", "bpf",        "cgroup",    "cgroup2",  "configfs", "debugfs", "devpts",
    "devtmpfs",    "efivarfs",    "fusectl",    "hugetlbfs", "mqueue",   "nsfs",     "proc",    "pstore",
    "ramfs",       "rpc_pipefs",  "securityfs", "selinuxfs", "squashfs", "sysfs",    "tracefs", "fuse.gvfsd-fuse",
    "fuse.portal", "fuse.lxcfs",  "nfsd",       "rootfs",
};

// The count must equal the number of entries: a spare empty one would match every absolute path in
// IsUnder and hide all mounts.
constexpr std::array<std::string_view, 9> kSystemFolders = {
    "/proc", "/sys", "/dev", "/run", "/var/run", "/var/lock", "/var/lib", "/snap", "/boot/efi",
};

// The character after the prefix must end a folder name: "/dev/shm" is under "/dev", "/devices" is
// not. The folder is given without a closing slash.
bool IsUnder(std::string_view path, std::string_view folder) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool IsSystemMount(std::string_view mountPoint) {
    // Desktops mount removable drives here, so this exception has to come before the "/run" entry
    // is tried.
    if (IsUnder(mountPoint, "/run/media")) return false;
    return std::any_of(kSystemFolders.begin(), kSystemFolders.end(),
                       [mountPoint](std::string_view folder) { return IsUnder(mountPoint, folder); });
}

// Either delimiter separates folders, so paths are compared with one of them.
std::string WithSlashes(std::string path) {
    for (char& c : path) {
        if (IsPathDelimiter(c)) c = '/';
    }
    return path;
}

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// The table writes space, tab, newline and backslash in a name as "\040", "\011", "\012" and "\134".
std::string DecodeMountField(std::string_view field) {
    std::string decoded;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash without three octal digits after it is kept as it stands. "\040" gives 0 + 4
        // * 8 + 0 = 32, a space.
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) && IsOctalDigit(field[i + 2]) &&
            IsOctalDigit(field[i + 3])) {
            decoded +=
                static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            decoded += field[i];
        }
    }
    return decoded;
}

// The fields are views into the line, valid only as long as the table's text.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

#ifndef _WIN32
std::string ReadMountTable() {
    // The table is a few kilobytes; the cap only guards against a file that never ends.
    constexpr qint64 kMaxTableSize = 4 << 20;
    QFile table(QStringLiteral("/proc/self/mounts"));
    // With no readable table, MountedVolumes still gives "/".
    if (!table.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = table.read(kMaxTableSize);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
#endif

}  // namespace

std::vector<std::string> ParseMountPoints(std::string_view mountTable) {
    std::vector<std::string> mountPoints;
    while (!mountTable.empty()) {
        // A last line without a newline ends at the end of the text.
        const std::size_t end = std::min(mountTable.find('\n'), mountTable.size());
        const std::vector<std::string_view> fields = Fields(mountTable.substr(0, end));
        mountTable.remove_prefix(std::min(end + 1, mountTable.size()));
        if (fields.size() < 3) continue;
        // Decoding comes after the split, so "/media/My\040Disk" stays one field despite its
        // space.
        const std::string mountPoint = DecodeMountField(fields[1]);
        const std::string_view type = fields[2];
        // "/" is skipped because MountedVolumes puts it first itself.
        if (mountPoint.empty() || mountPoint[0] != '/' || mountPoint == "/") continue;
        if (std::find(kPseudoFileSystems.begin(), kPseudoFileSystems.end(), type) != kPseudoFileSystems.end()) {
            continue;
        }
        if (IsSystemMount(mountPoint)) continue;
        // A folder that is mounted over again is listed once, at its first place.
        if (std::find(mountPoints.begin(), mountPoints.end(), mountPoint) != mountPoints.end()) continue;
        mountPoints.push_back(mountPoint);
    }
    return mountPoints;
}

std::vector<std::string> MountedVolumes() {
    std::vector<std::string> volumes;
#ifdef _WIN32
    for (const QFileInfo& drive : QDir::drives()) volumes.push_back(ToUtf8(QDir::toNativeSeparators(drive.path())));
#else
    volumes.push_back("/");
    for (const std::string& mountPoint : ParseMountPoints(ReadMountTable())) {
        std::string volume = std::string(mountPoint);
        if (DirectoryExists(volume)) volumes.push_back(std::move(volume));
    }
#endif
    return volumes;
}

// The longest volume that holds the path wins, the first among equals, and -1 means none. With "/"
// and "/media/usb", the path "/media/usb/a" gives 1, but "/media/usb2" gives 0, because "2"
// follows the prefix.
int VolumeHolding(const std::vector<std::string>& volumes, const std::string& path) {
    const std::string wanted = WithSlashes(path);
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const std::string volume = WithSlashes(volumes[i]);
        // A volume longer than the path is dropped here, which keeps the substr and the index
        // below in range.
        if (volume.empty() || volume.size() > wanted.size() || (best >= 0 && volume.size() <= bestLength)) continue;
        if (!SameFileName(volume, wanted.substr(0, volume.size()))) continue;
        // A volume that ends in a slash, such as "/", is already at a folder boundary.
        const bool atBoundary = wanted.size() == volume.size() || volume.back() == '/' || wanted[volume.size()] == '/';
        if (!atBoundary) continue;
        best = static_cast<int>(i);
        bestLength = volume.size();
    }
    return best;
}

}  // namespace morvex
