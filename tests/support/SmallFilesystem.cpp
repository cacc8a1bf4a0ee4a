/*
 * Mounts a tmpfs of a chosen size on a folder of its own, so a test can meet a full or read-only
 * disk.
 */
#include "support/SmallFilesystem.h"

#include <sys/mount.h>

#include <fstream>
#include <vector>

namespace morvex::test {

SmallFilesystem::SmallFilesystem(std::size_t bytes, bool readOnly) {
    const std::string options = "size=" + std::to_string(bytes);
    const unsigned long flags = readOnly ? MS_RDONLY : 0;
    mounted_ = mount("tmpfs", dir_.Text().c_str(), "tmpfs", flags, options.c_str()) == 0;
}

SmallFilesystem::~SmallFilesystem() {
    // The lazy detach works even while files there are still open.
    if (mounted_) umount2(dir_.Text().c_str(), MNT_DETACH);
}

void SmallFilesystem::Fill() const {
    std::ofstream filler(dir_.File("filler"), std::ios::binary);
    const std::vector<char> block(512, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
    // Single bytes use up any room too small for another whole block.
    std::ofstream last(dir_.File("filler-tail"), std::ios::binary);
    while (last.put('x')) {
    }
}

}  // namespace morvex::test
