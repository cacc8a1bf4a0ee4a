#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileLock.h"
#include "platform/SystemError.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using namespace std::chrono_literals;

// Both kinds: a second take waits out its time and fails while the first is held (also in one process, where a lock
// of the wrong sort would let it through), and goes through once the first has let go.
TEST(FileLockTest, OneHolderAtATimeOfAFileOrAFolder) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "mod");
    const struct {
        FileLock::Kind kind;
        std::string path;
    } cases[] = {{FileLock::Kind::LockFile, dir.File("install.lock")}, {FileLock::Kind::Folder, dir.File("mod")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        int error = 0;
        auto first = FileLock::Take(c.kind, c.path, 0ms, &error);
        ASSERT_NE(first, nullptr) << error;
        EXPECT_EQ(FileLock::Take(c.kind, c.path, 60ms, &error), nullptr);
        EXPECT_EQ(error, syserr::kSharingViolation);
        first.reset();
        EXPECT_NE(FileLock::Take(c.kind, c.path, 0ms, &error), nullptr) << error;
    }
    // The folder's lock put nothing into it.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "mod"));
}

TEST(FileLockTest, AMissingFolderIsNotLockedAndSaysSo) {
    test::TempDir dir;
    for (const FileLock::Kind kind : {FileLock::Kind::LockFile, FileLock::Kind::Folder}) {
        int error = 0;
        EXPECT_EQ(FileLock::Take(kind, dir.File("missing") + "\\x", 0ms, &error), nullptr);
        EXPECT_EQ(error, syserr::kPathNotFound);
    }
}

// Whoever finds the lock taken reads what its holder says; a file that is too long to be a note says nothing.
TEST(FileLockTest, ItsHolderSaysWhatItDoes) {
    test::TempDir dir;
    const std::string path = dir.File("install.lock");
    int error = 0;
    const auto lock = FileLock::Take(FileLock::Kind::LockFile, path, 0ms, &error);
    ASSERT_NE(lock, nullptr);
    lock->SetNote("a longer note written first");
    lock->SetNote("installing");
    EXPECT_EQ(ReadLockNote(path), "installing");
    lock->SetNote(std::string(kMaxLockNoteBytes + 1, 'x'));
    EXPECT_EQ(ReadLockNote(path), "");
    EXPECT_EQ(ReadLockNote(dir.File("none.lock")), "");
}

}  // namespace
}  // namespace morvex
