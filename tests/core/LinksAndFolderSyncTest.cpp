// A file of the mod that is a symbolic link (mod managers deploy mods as links into their own store) is written
// through: the file it points to gets the new version, beside itself or appended in place, and the link stays a link,
// through an install, its restore and the put-back of one cut short. And on POSIX every rename is followed by putting
// its folder on the disk, once per folder for a batch, so that a power cut cannot undo a rename the journal already
// counts on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "install/InsertUnit.h"
#include "journal/ModRestore.h"
#include "platform/FaultInjection.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingFiles.h"
#include "platform/SystemError.h"
#include "support/CutShort.h"
#include "support/FileBytes.h"
#include "support/InstallScene.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"


namespace morvex {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

std::size_t FilesIn(const fs::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

TEST(LinksTest, AReplacedLinkStaysALinkAndItsTargetGetsTheBytes) {
    test::TempDir dir;
    fs::create_directories(dir.Path() / "store");
    fs::create_directories(dir.Path() / "mod");
    const fs::path stored = dir.Path() / "store" / "units.txt";
    const fs::path link = dir.Path() / "mod" / "units.txt";
    test::WriteBytes(stored.string(), "old");
    fs::create_symlink(stored, link);

    ASSERT_EQ(ReplacingFile::Replace(link.string(), "new"), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::ReadBytes(stored.string()), "new");

    test::WriteBytes((dir.Path() / "copy.txt").string(), "copied");
    ASSERT_EQ(ReplacingFile::Copy((dir.Path() / "copy.txt").string(), link.string()), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::ReadBytes(stored.string()), "copied");
    EXPECT_EQ(FilesIn(dir.Path() / "store"), 1u) << "no temporary stays beside the target";
    EXPECT_EQ(FilesIn(dir.Path() / "mod"), 1u);

    // A link that leads nowhere is refused, and nothing is made in its place.
    fs::create_symlink(dir.Path() / "store" / "gone.txt", dir.Path() / "mod" / "dangling.txt");
    EXPECT_NE(ReplacingFile::Replace((dir.Path() / "mod" / "dangling.txt").string(), "x"), 0);
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "mod" / "dangling.txt"));
    EXPECT_FALSE(fs::exists(dir.Path() / "store" / "gone.txt"));
}

TEST(LinksTest, AnInstallAndItsRestoreWriteThroughTheModsLinks) {
    test::TempDir dir;
    test::InstallScene scene(dir.Path());
    fs::create_directories(dir.Path() / "store");
    const fs::path stored = dir.Path() / "store" / "export_descr_unit.txt";
    const fs::path link = scene.mod.Path() / test::kModUnitList;
    fs::rename(link, stored);
    fs::create_symlink(stored, link);
    const std::string before = test::ReadBytes(stored.string());

    test::RecordingInstallSink sink;
    ASSERT_EQ(InsertUnit(scene.Request(), sink), InstallOutcome::Installed);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(test::ReadBytes(stored.string()), before);

    ASSERT_EQ(RestoreLastInstall(scene.program.Text(), RestoreMode::UnlessChanged).result, RestoreResult::Restored);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::ReadBytes(stored.string()), before);
}

// An install that ended in the middle of an append to a linked file (a crash, a power cut): the next start's put-back
// cuts the file the link points to back, and the link stays.
TEST(LinksTest, AnAppendCutShortIsCutBackThroughTheLink) {
    const struct {
        const char* file;
        int write;  // its append's: after the backup log's, the mark's and the journal's, each journal write before a
                    // change
    } cases[] = {{test::kModUnitList, 5}, {test::kModNameFile, 7}, {test::kModModelFile, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempDir dir;
        test::InstallScene scene(dir.Path());
        fs::create_directories(dir.Path() / "store");
        const fs::path stored = dir.Path() / "store" / "linked.txt";
        const fs::path link = scene.mod.Path() / c.file;
        fs::rename(link, stored);
        fs::create_symlink(stored, link);
        const std::string before = test::ReadBytes(stored.string());

        const auto install = [&] {
            test::RecordingInstallSink sink;
            InsertUnit(scene.Request(), sink);
        };
        ASSERT_EQ(test::RunCutShort(FileOperation::Write, c.write, install), test::CutShortEnd::CutShort)
            << "the install did not end at the write it was to end at";
        ASSERT_GT(test::ReadBytes(stored.string()).size(), before.size()) << "ended inside the append";

        EXPECT_TRUE(PutBackUnfinishedInstall(scene.program.Text()));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(test::ReadBytes(stored.string()), before);
        EXPECT_EQ(FilesIn(dir.Path() / "store"), 1u);
    }
}

TEST(FolderSyncTest, EachRenameIsFollowedByItsFoldersSync) {
    test::TempDir dir;
    fs::create_directories(dir.Path() / "a");
    fs::create_directories(dir.Path() / "b");
    const std::string one = (dir.Path() / "a" / "one.txt").string();
    {
        // The sync comes after the rename: the file holds its new version when it is asked for.
        std::string seenAtSync;
        ScopedFault fault(FileOperation::FolderSync, 1, syserr::kDiskFull, [&] { seenAtSync = test::ReadBytes(one); });
        EXPECT_EQ(ReplacingFile::Replace(one, "first"), syserr::kDiskFull) << "a failed sync is not success";
        EXPECT_TRUE(fault.Fired());
        EXPECT_EQ(seenAtSync, "first");
    }
    {
        const ScopedFault counter;
        ASSERT_EQ(ReplacingFile::Replace(one, "second"), 0);
        EXPECT_EQ(counter.Count(FileOperation::Replace), 1);
        EXPECT_EQ(counter.Count(FileOperation::FolderSync), 1);
    }
    {
        // A batch syncs each folder once, after its renames.
        const ScopedFault counter;
        ReplacingFiles batch;
        for (const char* name : {"a/x.txt", "a/y.txt", "b/z.txt"}) {
            ASSERT_EQ(batch.Copy(one, (dir.Path() / name).string()), 0);
        }
        ASSERT_EQ(batch.Commit(), 0);
        EXPECT_EQ(counter.Count(FileOperation::Copy), 3);
        EXPECT_EQ(counter.Count(FileOperation::FolderSync), 2);
    }
}

// A file renamed after a barrier (the journal, after the copies it names) comes only once the renames before it are
// on the disk with their folders; without one, every rename comes before the first sync.
TEST(FolderSyncTest, ABarrierPutsTheFoldersBeforeItOnTheDiskFirst) {
    test::TempDir dir;
    fs::create_directories(dir.Path() / "copies");
    const std::string copy = (dir.Path() / "copies" / "1.bak").string();
    const std::string journal = (dir.Path() / "journal").string();
    for (const bool barrier : {true, false}) {
        SCOPED_TRACE(barrier ? "with a barrier" : "without one");
        fs::remove(copy);
        fs::remove(journal);
        bool copyThere = false;
        bool journalThere = false;
        ScopedFault fault(FileOperation::FolderSync, 1, syserr::kDiskFull, [&] {
            copyThere = fs::exists(copy);
            journalThere = fs::exists(journal);
        });
        ReplacingFiles batch;
        ASSERT_EQ(batch.Write(copy, "copy"), 0);
        if (barrier) batch.Barrier();
        ASSERT_EQ(batch.Write(journal, "names 1.bak"), 0);
        EXPECT_EQ(batch.Commit(), syserr::kDiskFull);
        EXPECT_TRUE(fault.Fired());
        EXPECT_TRUE(copyThere);
        EXPECT_EQ(journalThere, !barrier);
        EXPECT_EQ(fs::exists(journal), !barrier) << "a failed sync stops the renames after it";
        if (barrier) {
            EXPECT_EQ(batch.FailedPath(), copy);
        }
    }
    {
        const ScopedFault counter;
        ReplacingFiles batch;
        ASSERT_EQ(batch.Write(copy, "again"), 0);
        batch.Barrier();
        batch.Barrier();
        ASSERT_EQ(batch.Write(journal, "names 1.bak"), 0);
        batch.Barrier();
        ASSERT_EQ(batch.Commit(), 0);
        EXPECT_EQ(counter.Count(FileOperation::FolderSync), 2) << "each folder once, empty stretches none";
        EXPECT_EQ(test::ReadBytes(journal), "names 1.bak");
        EXPECT_EQ(test::ReadBytes(copy), "again");
    }
}

#endif

}  // namespace
}  // namespace morvex
