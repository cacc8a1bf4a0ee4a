/*
 * Checks how mount points and the desktop folder are worked out from text, and how a path is
 * matched to a volume. The parsers take their text, and the home folder, as arguments, so their
 * results do not depend on the machine. MountedVolumes() asks the real system, and its test
 * therefore claims only that there is a first volume and that it is a root.
 */
#include <gtest/gtest.h>

#include "gui/widgets/DesktopFolder.h"
#include "gui/widgets/Volumes.h"
#include "platform/Paths.h"

namespace morvex {
namespace {

using Paths = std::vector<std::string>;

TEST(VolumesTest, MountTableKeepsTheVolumesWhereUsersKeepFiles) {
    const char* table =
        "/dev/sda1 / ext4 rw,relatime 0 0\n"
        "proc /proc proc rw,nosuid 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
        "devpts /dev/pts devpts rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "/dev/sdc1 /run/media/user/USB\\040STICK vfat rw 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "/dev/loop3 /snap/core/123 squashfs ro 0 0\n"
        "overlay /var/lib/docker/overlay2/abc/merged overlay rw 0 0\n"
        "/dev/sdb1 /mnt/data ext4 rw 0 0\n"
        "/dev/sdb1 /mnt/data ext4 rw 0 0\n"
        "/dev/sda3 /etc/hosts ext4 rw 0 0\n"
        "broken line\n"
        "\n"
        "//server/share /mnt/back\\134slash cifs rw 0 0";
    // The order of the table is kept, the root is left out, and /mnt/data, mounted twice, appears
    // once. Octal escapes are decoded: \040 is a space and \134 a backslash. /run/media is kept
    // although /run and /run/user are dropped, and the last row counts even without a line end.
    EXPECT_EQ(ParseMountPoints(table),
              (Paths{"/run/media/user/USB STICK", "/tmp", "/home", "/mnt/data", "/etc/hosts", "/mnt/back\\slash"}));
}

TEST(VolumesTest, MountedVolumesStartWithTheRoot) {
    const Paths volumes = MountedVolumes();
    ASSERT_FALSE(volumes.empty());
#ifdef _WIN32
    EXPECT_EQ(SplitPath(volumes.front()).root, volumes.front()) << "a drive's root";
#else
    // ParseMountPoints() leaves "/" out, so the list has to get it separately, in first place.
    EXPECT_EQ(volumes.front(), "/");
#endif
}

TEST(VolumesTest, VolumeHoldingAFolderIsTheLongestThatIsAFolderAboveIt) {
    const Paths volumes = {"/", "/mnt/data", "/mnt/data/inner", "C:\\"};
    const struct {
        const char* path;
        int volume;
    } cases[] = {
        {"/", 0},
        {"/home/user", 0},
        {"/mnt/data", 1},
        {"/mnt/DATA/x", 1},
        {"/mnt/database", 0},
        {"/mnt/data/inner/deeper", 2},
        {"/mnt/data\\inner", 2},
        {"c:\\Games", 3},
        {"relative", -1},
        {"", -1},
    };
    // /mnt/data/inner/deeper lies in three of the volumes and gets the longest, index 2.
    // /mnt/database only shares letters with /mnt/data, so it falls to the root, index 0. Case is
    // ignored and a backslash also parts folders; a relative or empty path belongs to none and
    // gives -1.
    for (const auto& c : cases) EXPECT_EQ(VolumeHolding(volumes, c.path), c.volume) << c.path;
}

TEST(DesktopFolderTest, UserDirsNameTheDesktopRelativeToHomeOrAbsolutely) {
    const struct {
        const char* text;
        const char* desktop;
    } cases[] = {
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/u/Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/\xD0\xA0\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x87\xD0\xB8\xD0\xB9 "
         "\xD1\x81\xD1\x82\xD0\xBE\xD0\xBB\"",
         "/home/u/\xD0\xA0\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x87\xD0\xB8\xD0\xB9 \xD1\x81\xD1\x82\xD0\xBE\xD0\xBB"},
        {"XDG_DESKTOP_DIR=\"/srv/desk/\"", "/srv/desk"},
        {"  XDG_DESKTOP_DIR=\"$HOME/a\"\r\nXDG_DESKTOP_DIR=\"$HOME/b\"\r\n", "/home/u/b"},
        {"XDG_DESKTOP_DIR=\"$HOME/\"", "/home/u"},
        {"XDG_DESKTOP_DIR=\"relative\"", ""},
        {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"", ""},
        {"", ""},
    };
    // Of two assignments the later wins, hence /home/u/b, with leading spaces and CR LF accepted.
    // A trailing slash is dropped, so "$HOME/" gives /home/u. A relative path or a missing entry
    // gives an empty string.
    for (const auto& c : cases) EXPECT_EQ(XdgDesktopDir(c.text, "/home/u"), c.desktop) << c.text;
}

}  // namespace
}  // namespace morvex
