/*
 * Mounts a size-limited tmpfs over a fresh temporary folder and fills it on demand; on Windows
 * nothing is mounted.
 */
#include "support/SmallFilesystem.h"

#ifndef _WIN32
#include <sys/mount.h>
#endif

#include <fstream>
#include <vector>

namespace morvex::test {

#ifdef _WIN32
// Windows mounts no file system for a test: the tests that need one skip.
SmallFilesystem::SmallFilesystem(std::size_t, bool) {}
SmallFilesystem::~SmallFilesystem() = default;
#else
SmallFilesystem::SmallFilesystem(std::size_t bytes, bool readOnly) {
    const std::string options = "size=" + std::to_string(bytes);
    const unsigned long flags = readOnly ? MS_RDONLY : 0;
    mounted_ = mount("tmpfs", dir_.Text().c_str(), "tmpfs", flags, options.c_str()) == 0;
}

SmallFilesystem::~SmallFilesystem() {
    // Runs before dir_ is destroyed, so the folder is no longer a mount point when it is removed.
    if (mounted_) umount2(dir_.Text().c_str(), MNT_DETACH);
}
#endif

void SmallFilesystem::Fill() const {
    std::ofstream filler(dir_.File("filler"), std::ios::binary);
    const std::vector<char> block(512, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
    // A whole block no longer fits, so single bytes take what space is left.
    std::ofstream last(dir_.File("filler-tail"), std::ios::binary);
    while (last.put('x')) {
    }
}

}  // namespace morvex::test
