// The mark an extraction leaves: beside the program's lock in Backup, never in the temp folder, and no earlier
// selection takes the files of a later extraction, even where the old mark cannot be removed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "install/TempExtraction.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

class TempExtractionTest : public testing::Test {
protected:
    TempExtractionTest() {
        fs::create_directories(dir_.Path() / "temp");
        fs::create_directories(Backup());
    }
    fs::path Backup() const { return dir_.Path() / "Backup"; }
    std::string Extract() const { return TempExtraction(dir_.Text(), "unit.morvex").Done(); }

    TempDir dir_;
};

TEST_F(TempExtractionTest, EachExtractionMarksItsFilesInBackupAndTheEarlierOneIsChangedSince) {
    const std::string first = Extract();
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(TempChangedSince(dir_.Text(), first));
    EXPECT_EQ(ReadBytes((Backup() / kExtractionMarkName).string()), first);
    EXPECT_TRUE(fs::is_empty(dir_.Path() / "temp"));

    const std::string second = Extract();
    EXPECT_NE(second, first);
    EXPECT_TRUE(TempChangedSince(dir_.Text(), first));
    EXPECT_FALSE(TempChangedSince(dir_.Text(), second));
    EXPECT_FALSE(TempChangedSince(dir_.Text(), "")) << "an install that extracted nothing takes temp as it is";
}

TEST_F(TempExtractionTest, WithoutABackupFolderThereIsNoMarkAndNothingIsWritten) {
    const std::string earlier = Extract();
    fs::remove_all(Backup());
    EXPECT_EQ(Extract(), "");
    EXPECT_FALSE(fs::exists(Backup()));
    EXPECT_TRUE(fs::is_empty(dir_.Path() / "temp"));
    // The install from the earlier selection then fails on the missing folder itself.
    EXPECT_FALSE(TempChangedSince(dir_.Text(), earlier));
}

TEST_F(TempExtractionTest, AnOldMarkTheBackupFolderKeepsIsWrittenOverSoNoEarlierSelectionTakesTheFiles) {
    const std::string earlier = Extract();
    const std::string folder = Backup().string();
    if (std::system(("chattr +i '" + folder + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    }
    struct Mutable {
        std::string command;
        ~Mutable() { (void)std::system(command.c_str()); }
    } undo{"chattr -i '" + folder + "'"};
    // A package that fails part of the way never reaches Done: the files are a mix by then.
    { const TempExtraction cut(dir_.Text(), "cut.morvex"); }
    EXPECT_TRUE(TempChangedSince(dir_.Text(), earlier));
    const std::string later = Extract();
    EXPECT_TRUE(TempChangedSince(dir_.Text(), earlier));
    EXPECT_FALSE(TempChangedSince(dir_.Text(), later));
}

}  // namespace
}  // namespace morvex::test
