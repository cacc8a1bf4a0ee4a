#pragma once
// A tiny filesystem of its own, to see what a writer does when the disk fills up: a tmpfs of a few kilobytes mounted
// on a fresh folder. Mounting needs root (as in CI); elsewhere Mounted() is false and the test skips.

#include <cstddef>
#include <string>

#include "support/TempDir.h"

namespace morvex::test {

class SmallFilesystem {
public:
    explicit SmallFilesystem(std::size_t bytes, bool readOnly = false);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool Mounted() const { return mounted_; }
    std::string File(const std::string& name) const { return dir_.File(name); }
    std::string Text() const { return dir_.Text(); }
    // Fills the filesystem to its last byte.
    void Fill() const;

private:
    TempDir dir_;
    bool mounted_ = false;
};

}  // namespace morvex::test
