#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/FaultInjection.h"
#include "platform/ReplacingFiles.h"
#include "platform/SystemError.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::ReadBytes;
using test::WriteBytes;

std::set<std::string> Names(const test::TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Three sources, "a" to "c", and the file "old.bin" that the second copy replaces.
struct Batch {
    test::TempDir dir;
    Batch() {
        WriteBytes(dir.File("a"), "first");
        WriteBytes(dir.File("b"), std::string(3 << 20, 'b'));
        WriteBytes(dir.File("c"), "third");
        WriteBytes(dir.File("old.bin"), "old");
    }
    std::set<std::string> Before() const { return {"a", "b", "c", "old.bin"}; }
};

TEST(ReplacingFilesTest, EveryFileChangesAtTheCommitAndNotBefore) {
    Batch batch;
    ReplacingFiles files;
    std::string seen;
    EXPECT_EQ(files.Copy(batch.dir.File("a"), batch.dir.File("new.bin")), 0);
    EXPECT_EQ(files.Copy(batch.dir.File("b"), batch.dir.File("OLD.bin"),
                         [&seen](const void* bytes, std::size_t count) {
                             seen.append(static_cast<const char*>(bytes), count);
                         }),
              0);
    EXPECT_EQ(seen, ReadBytes(batch.dir.File("b")));
    EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), "old");
    EXPECT_FALSE(std::filesystem::exists(batch.dir.Path() / "new.bin"));

    EXPECT_EQ(files.Commit(), 0);
    EXPECT_EQ(ReadBytes(batch.dir.File("new.bin")), "first");
    EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), ReadBytes(batch.dir.File("b")));
    std::set<std::string> after = batch.Before();
    after.insert("new.bin");
    EXPECT_EQ(Names(batch.dir), after) << "no temporary stays";

    // The batch goes on after a commit.
    EXPECT_EQ(files.Copy(batch.dir.File("c"), batch.dir.File("new.bin")), 0);
    EXPECT_EQ(files.Commit(), 0);
    EXPECT_EQ(ReadBytes(batch.dir.File("new.bin")), "third");
}

// A copy that may share its source's bytes (the uninstall's journal keeps its copies so) holds them as a copy would,
// also when the source is then replaced whole; it is a copy for the fault seam; on POSIX no byte is written for it.
TEST(ReplacingFilesTest, ALinkedCopyKeepsItsBytesWhenTheSourceIsReplaced) {
    Batch batch;
    {
        ScopedFault fault(FileOperation::Copy, 1, syserr::kDiskFull);
        ReplacingFiles files;
        EXPECT_EQ(files.Link(batch.dir.File("a"), batch.dir.File("kept")), 0);
        EXPECT_EQ(files.Commit(), syserr::kDiskFull);
        EXPECT_EQ(Names(batch.dir), batch.Before()) << "no temporary stays";
    }
    ReplacingFiles files;
    std::string seen;
    EXPECT_EQ(files.Link(batch.dir.File("a"), batch.dir.File("kept")), 0);
    EXPECT_EQ(files.Link(batch.dir.File("b"), batch.dir.File("old.bin"),
                         [&seen](const void* bytes, std::size_t count) {
                             seen.append(static_cast<const char*>(bytes), count);
                         }),
              0);
    EXPECT_EQ(seen, ReadBytes(batch.dir.File("b")));
    EXPECT_EQ(files.Commit(), 0);
    std::set<std::string> after = batch.Before();
    after.insert("kept");
    EXPECT_EQ(Names(batch.dir), after) << "no temporary stays";
    EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), ReadBytes(batch.dir.File("b")));
#ifndef _WIN32
    EXPECT_TRUE(std::filesystem::equivalent(batch.dir.Path() / "kept", batch.dir.Path() / "a"));
#endif
    ASSERT_EQ(ReplacingFile::Replace(batch.dir.File("a"), "changed"), 0);
    EXPECT_EQ(ReadBytes(batch.dir.File("kept")), "first");
}

// A failure while the copies are made leaves every file as it was; one at the renames leaves those before it
// replaced and the rest as they were. Either way no temporary stays and the batch is spent.
TEST(ReplacingFilesTest, AFailureLeavesTheFilesAfterItAsTheyWere) {
    {
        Batch batch;
        ReplacingFiles files;
        EXPECT_EQ(files.Copy(batch.dir.File("a"), batch.dir.File("new.bin")), 0);
        EXPECT_NE(files.Copy(batch.dir.File("missing"), batch.dir.File("old.bin")), 0);
        EXPECT_EQ(Names(batch.dir), batch.Before());
        EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), "old");
        EXPECT_NE(files.Copy(batch.dir.File("c"), batch.dir.File("other.bin")), 0);
        EXPECT_NE(files.Commit(), 0);
        EXPECT_EQ(Names(batch.dir), batch.Before());
    }
    {
        Batch batch;
        ReplacingFiles files;
        ScopedFault fault(FileOperation::Copy, 2, syserr::kDiskFull);
        EXPECT_EQ(files.Copy(batch.dir.File("a"), batch.dir.File("new.bin")), 0);
        EXPECT_EQ(files.Copy(batch.dir.File("b"), batch.dir.File("old.bin")), 0);
        EXPECT_EQ(files.Copy(batch.dir.File("c"), batch.dir.File("last.bin")), 0);
        EXPECT_EQ(files.Commit(), syserr::kDiskFull);
        EXPECT_EQ(ReadBytes(batch.dir.File("new.bin")), "first");
        EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), "old");
        std::set<std::string> after = batch.Before();
        after.insert("new.bin");
        EXPECT_EQ(Names(batch.dir), after);
    }
}

// The second copy onto the same file, in other letter case, lands on the file the first made, as it would were they
// made one after the other.
TEST(ReplacingFilesTest, ACopyOntoAFileAlreadyInTheBatchReplacesIt) {
    Batch batch;
    ReplacingFiles files;
    EXPECT_EQ(files.Copy(batch.dir.File("a"), batch.dir.File("Card.TGA")), 0);
    EXPECT_EQ(files.Copy(batch.dir.File("c"), batch.dir.File("CARD.tga")), 0);
    EXPECT_EQ(files.Commit(), 0);
    std::set<std::string> after = batch.Before();
    after.insert("Card.TGA");
    EXPECT_EQ(Names(batch.dir), after);
    EXPECT_EQ(ReadBytes(batch.dir.File("Card.TGA")), "third");
}

TEST(ReplacingFilesTest, MoreFilesThanMayStayOpenAllArrive) {
    Batch batch;
    ReplacingFiles files;
    const std::size_t count = 2 * ReplacingFiles::kMaxOpen + 3;
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(files.Copy(batch.dir.File("a"), batch.dir.File("copy" + std::to_string(i))), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(batch.dir.Path() / "copy0"));
    EXPECT_EQ(files.Commit(), 0);
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(ReadBytes(batch.dir.File("copy" + std::to_string(i))), "first");
    EXPECT_EQ(Names(batch.dir).size(), batch.Before().size() + count);
}

// Written files join a batch as copies do: each is counted where a write is (open, write, rename), and a failure at
// any of its points leaves every file of the batch as it was until the renames.
TEST(ReplacingFilesTest, WrittenFilesGoWithTheCopiesAndFailAsWrites) {
    {
        Batch batch;
        ReplacingFiles files;
        EXPECT_EQ(files.Write(batch.dir.File("old.bin"), "written"), 0);
        EXPECT_EQ(files.Copy(batch.dir.File("a"), batch.dir.File("new.bin")), 0);
        EXPECT_FALSE(std::filesystem::exists(batch.dir.Path() / "new.bin"));
        EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), "old");
        EXPECT_EQ(files.Write(batch.dir.File("OLD.BIN"), "again"), 0);
        EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), "written") << "the first write made way for the second";
        EXPECT_EQ(files.Commit(), 0);
        EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), "again");
        EXPECT_EQ(ReadBytes(batch.dir.File("new.bin")), "first");
    }
    for (const FileOperation kind : {FileOperation::OpenForWriting, FileOperation::Write, FileOperation::Replace}) {
        Batch batch;
        ReplacingFiles files;
        ScopedFault fault(kind, 1, syserr::kSharingViolation);
        EXPECT_EQ(files.Copy(batch.dir.File("c"), batch.dir.File("new.bin")), 0);
        const int written = files.Write(batch.dir.File("old.bin"), "written");
        const int committed = files.Commit();
        EXPECT_EQ(written == 0 ? committed : written, syserr::kSharingViolation);
        EXPECT_TRUE(fault.Fired());
        EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), "old");
        std::set<std::string> after = batch.Before();
        if (kind == FileOperation::Replace) after.insert("new.bin");  // renamed before the write's turn came
        EXPECT_EQ(Names(batch.dir), after);
    }
}

// A removal takes its turn among the renames; a file already gone is no failure; a failure names its file.
TEST(ReplacingFilesTest, RemovalsGoInTheirTurnAndAFailureNamesItsFile) {
    {
        Batch batch;
        ReplacingFiles files;
        EXPECT_EQ(files.Write(batch.dir.File("new.bin"), "written"), 0);
        EXPECT_EQ(files.Remove(batch.dir.File("old.bin")), 0);
        EXPECT_EQ(files.Remove(batch.dir.File("never.bin")), 0);
        EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), "old") << "nothing goes before the commit";
        EXPECT_EQ(files.Commit(), 0);
        EXPECT_EQ(files.FailedPath(), "");
        EXPECT_EQ(Names(batch.dir), (std::set<std::string>{"a", "b", "c", "new.bin"}));
    }
    {
        Batch batch;
        ReplacingFiles files;
        ScopedFault fault(FileOperation::Replace, 2, syserr::kSharingViolation);
        EXPECT_EQ(files.Write(batch.dir.File("new.bin"), "written"), 0);
        EXPECT_EQ(files.Remove(batch.dir.File("a")), 0);
        EXPECT_EQ(files.Write(batch.dir.File("old.bin"), "again"), 0);
        EXPECT_EQ(files.Remove(batch.dir.File("c")), 0);
        EXPECT_EQ(files.Commit(), syserr::kSharingViolation);
        EXPECT_EQ(files.FailedPath(), batch.dir.File("old.bin"));
        EXPECT_EQ(ReadBytes(batch.dir.File("old.bin")), "old");
        EXPECT_EQ(Names(batch.dir), (std::set<std::string>{"b", "c", "new.bin", "old.bin"}))
            << "the steps before the failure are made, the ones after it are not";
    }
}

}  // namespace
}  // namespace morvex
