#pragma once
// The volumes the folder views offer as drives. On Windows these are the drive roots. On POSIX they are "/" and the
// file systems mounted where a user keeps files: pseudo file systems (proc, sysfs, cgroup, devpts, ...), read-only
// package images (squashfs) and everything the system mounts for itself under /proc, /sys, /dev, /run (except the
// removable media under /run/media), /var/run, /var/lock, /var/lib and /snap are left out, and so are mount points
// that are not folders (a container's bind-mounted files).

#include <string>
#include <string_view>
#include <vector>

namespace morvex {

// The mount points that the rules above keep from a mount table in the form of /proc/self/mounts, in table order,
// without "/" and without repeats; native paths with the table's octal escapes decoded.
std::vector<std::string> ParseMountPoints(std::string_view mountTable);

// "/" (or the drive roots) first, then the mounted volumes that exist as folders; program texts.
std::vector<std::string> MountedVolumes();

// The index of the volume that holds path: the longest volume that is the path or a folder above it, letter case
// aside; -1 when none is.
int VolumeHolding(const std::vector<std::string>& volumes, const std::string& path);

}  // namespace morvex
