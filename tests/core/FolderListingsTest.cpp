// A folder's names are kept between the lookups without letter case: the program's own changes keep them current,
// and a change by anyone else makes the folder listed again, so a lookup never answers from a folder as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

TEST(FolderListingsTest, LookupsFollowTheProgramsChangesAndEveryoneElses) {
    test::TempDir dir;
    const std::string folder = dir.Path().string();
    EXPECT_FALSE(FileExists(folder + "\\NAMES.TXT"));  // the folder is listed here

    // The program's own changes.
    ASSERT_EQ(ReplacingFile::Replace(folder + "\\names.txt", "ours"), 0);
    EXPECT_TRUE(FileExists(folder + "\\NAMES.TXT"));
    ASSERT_TRUE(RemoveFile(folder + "\\Names.Txt"));
    EXPECT_FALSE(FileExists(folder + "\\NAMES.TXT"));
    ASSERT_TRUE(ForceDirectories(folder + "\\Cards"));
    EXPECT_TRUE(DirectoryExists(folder + "\\CARDS"));

    // Someone else's, once the folder's change time can tell them apart.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    test::WriteBytes((dir.Path() / "other.txt").string(), "theirs");
    EXPECT_TRUE(FileExists(folder + "\\OTHER.TXT"));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    fs::remove(dir.Path() / "other.txt");
    EXPECT_FALSE(FileExists(folder + "\\OTHER.TXT"));
}

#endif

}  // namespace
}  // namespace morvex
