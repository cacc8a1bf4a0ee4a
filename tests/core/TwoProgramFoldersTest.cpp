// Two copies of the program, unpacked in two folders, and one mod. The first is cut short in the middle of an install
// (a crash, or the window killed): until it puts the mod back, the second refuses to change the mod and names the
// first's folder. The first's put-back then looks at every file before it changes one: a change made since (by
// hand, or by a copy of the program that knows no marks) stays, and only the text the cut-short install appended
// goes; a change it cannot take apart stops the put-back before anything is touched. The second's restore of its own
// install waits for that put-back too.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "install/InsertUnit.h"
#include "install/InstallTexts.h"
#include "journal/InstallJournal.h"
#include "journal/JournalPutBack.h"
#include "journal/ModRestore.h"
#include "journal/UnfinishedChangeMark.h"
#include "platform/FaultInjection.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"
#include "support/CutShort.h"
#include "support/FileBytes.h"
#include "support/InstallFixture.h"
#include "support/InstallScene.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"


namespace morvex {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

// The install's files opened for writing: the backup log, the mark and the journal (temporaries), then, before each
// change, the journal opened to append its note, the unit list opened to take its entry and the name file opened to
// take its names. The ninth is the journal's before the model file: by then the unit list and the name file have
// changed and the cards are copied, and the journal knows what each holds.
constexpr int kBeforeTheModelFile = 9;

// The first folder's install, ended on the spot as it opens that file.
void CutShort(const test::InstallScene& scene) {
    const auto install = [&] {
        test::RecordingInstallSink sink;
        InsertUnit(scene.Request(), sink);
    };
    ASSERT_EQ(test::RunCutShort(FileOperation::OpenForWriting, kBeforeTheModelFile, install),
              test::CutShortEnd::CutShort)
        << "the install did not stop at the file it was to stop at";
}

class TwoProgramFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The marks go to a home of the test's own.
        const char* home = std::getenv("HOME");
        if (home != nullptr) home_ = home;
        fs::create_directories(dir_.Path() / "home");
        setenv("HOME", (dir_.Path() / "home").c_str(), 1);
    }
    void TearDown() override {
        if (home_) setenv("HOME", home_->c_str(), 1);
    }

    InstallOutcome InstallSecond(test::RecordingInstallSink& sink) {
        return InsertUnit(test::NumberedUnit(second_.Request(), 2, secondProgram_), sink);
    }

    std::string Mod(const char* relative) const { return scene_.mod.File(relative); }

    test::TempDir dir_;
    std::optional<std::string> home_;
    test::InstallScene scene_{dir_.Path()};
    test::InstallScene second_{dir_.Path() / "second"};
    test::ProgramFolder secondProgram_{dir_.Path() / "second-program", {"gauls", "romans_julii"}};
};

TEST_F(TwoProgramFoldersTest, AnotherFolderIsRefusedAndThePutBackKeepsWhatChangedSince) {
    const test::WholeMod before = scene_.Mod();
    CutShort(scene_);
    ASSERT_TRUE(ReadLastInstall(scene_.program.Text())->NeedsPutBack());
    const std::string unitListCutShort = test::ReadBytes(Mod(test::kModUnitList));
    ASSERT_NE(unitListCutShort, before.files.at(test::kModUnitList));

    // The second folder, pointed at the first one's mod: refused, naming the first folder; the mod stays as it is.
    {
        test::RecordingInstallSink sink;
        InstallRequest request = test::NumberedUnit(second_.Request(), 2, secondProgram_);
        request.modFolder = scene_.mod.Text() + "\\";  // another spelling of the same folder
        const test::WholeMod cutShort = scene_.Mod();
        EXPECT_EQ(InsertUnit(request, sink), InstallOutcome::Refused);
        ASSERT_EQ(sink.events.size(), 1u);
        EXPECT_NE(sink.events[0].find(scene_.program.Text()), std::string::npos) << sink.events[0];
        EXPECT_EQ(scene_.Mod(), cutShort);
    }

    // What a hand edit (or a copy of the program that knows no marks) adds meanwhile: a line after the unit list's
    // end, which the install changed, and one after the model file's, which it never came to.
    const std::string handLine = "; my own note\r\n";
    test::WriteBytes(Mod(test::kModUnitList), unitListCutShort + handLine);
    const std::string modelBefore = test::ReadBytes(Mod(test::kModModelFile));
    test::WriteBytes(Mod(test::kModModelFile), modelBefore + handLine);

    ASSERT_TRUE(PutBackUnfinishedInstall(scene_.program.Text()));
    test::WholeMod expected = before;
    expected.files[test::kModUnitList] += handLine;
    expected.files[test::kModModelFile] += handLine;
    EXPECT_EQ(scene_.Mod(), expected);
    EXPECT_FALSE(FileExists(UnfinishedChangeMarkPath(scene_.mod.Text())));

    // Once it is back, the second folder may install.
    test::RecordingInstallSink sink;
    InstallRequest request = test::NumberedUnit(second_.Request(), 2, secondProgram_);
    request.modFolder = scene_.mod.Text();
    EXPECT_EQ(InsertUnit(request, sink), InstallOutcome::Installed);
}

TEST_F(TwoProgramFoldersTest, AChangeThePutBackCannotTakeApartStopsItBeforeAnyChange) {
    const test::WholeMod before = scene_.Mod();
    CutShort(scene_);
    // The unit list rewritten from its first byte: the install's entry can no longer be found by its place.
    const std::string unitList = test::ReadBytes(Mod(test::kModUnitList));
    test::WriteBytes(Mod(test::kModUnitList), "; rewritten\r\n" + unitList);
    const test::WholeMod changed = scene_.Mod();

    try {
        PutBackUnfinishedInstall(scene_.program.Text());
        ADD_FAILURE() << "the put-back went ahead over a change it could not take apart";
    } catch (const EJournalChangedSince& refused) {
        EXPECT_NE(refused.Message().find(scene_.mod.Text()), std::string::npos) << refused.Message();
        EXPECT_NE(refused.Message().find("export_descr_unit.txt"), std::string::npos) << refused.Message();
        EXPECT_NE(refused.Message().find("morvex restore --force"), std::string::npos) << refused.Message();
    }
    EXPECT_EQ(scene_.Mod(), changed) << "nothing is touched";
    EXPECT_TRUE(ReadLastInstall(scene_.program.Text())->NeedsPutBack());

    // Forced, the copies from before the install come back all the same.
    EXPECT_EQ(RestoreLastInstall(scene_.program.Text(), RestoreMode::Force).result, RestoreResult::Restored);
    EXPECT_EQ(scene_.Mod(), before);
}

// The second folder's restore of its own complete install would leave its mark in the place of the first folder's,
// and undo what the first one's put-back relies on: it is refused, naming the first folder, until the mod is back.
TEST_F(TwoProgramFoldersTest, ARestoreWaitsForTheOtherFoldersPutBack) {
    const test::WholeMod before = scene_.Mod();
    {
        test::RecordingInstallSink sink;
        InstallRequest request = test::NumberedUnit(second_.Request(), 2, secondProgram_);
        request.modFolder = scene_.mod.Text();
        ASSERT_EQ(InsertUnit(request, sink), InstallOutcome::Installed);
    }
    const test::WholeMod withSecond = scene_.Mod();
    CutShort(scene_);
    const test::WholeMod cutShort = scene_.Mod();
    const std::string mark = test::ReadBytes(UnfinishedChangeMarkPath(scene_.mod.Text()));

    try {
        RestoreLastInstall(second_.program.Text(), RestoreMode::Force);
        ADD_FAILURE() << "the restore went ahead";
    } catch (const Exception& refused) {
        EXPECT_EQ(refused.Message(),
                  InstallText(installtext::kOtherFolderUnfinished,
                              {ModTitle(scene_.Request().modName, scene_.mod.Text()), scene_.program.Text()}));
    }
    EXPECT_EQ(scene_.Mod(), cutShort);
    EXPECT_EQ(test::ReadBytes(UnfinishedChangeMarkPath(scene_.mod.Text())), mark) << "the first folder's mark stays";
    const std::optional<LastInstall> secondsLast = ReadLastInstall(second_.program.Text());
    ASSERT_TRUE(secondsLast);
    EXPECT_EQ(secondsLast->state, JournalState::Complete);

    // Once the first folder has put the mod back, the second one's restore goes ahead.
    ASSERT_TRUE(PutBackUnfinishedInstall(scene_.program.Text()));
    EXPECT_EQ(scene_.Mod(), withSecond);
    EXPECT_EQ(RestoreLastInstall(second_.program.Text(), RestoreMode::UnlessChanged).result, RestoreResult::Restored);
    EXPECT_EQ(scene_.Mod(), before);
}

// A mark whose folder holds no unfinished journal any more (its journal was removed by hand) is a leftover: it keeps
// no one out, and goes.
TEST_F(TwoProgramFoldersTest, AMarkWithoutItsJournalKeepsNoOneOut) {
    CutShort(scene_);
    fs::remove(scene_.program.Backup(kJournalName));
    ASSERT_TRUE(FileExists(UnfinishedChangeMarkPath(scene_.mod.Text())));
    EXPECT_FALSE(OtherFolderChangingMod(scene_.mod.Text(), secondProgram_.Text()));
    EXPECT_FALSE(FileExists(UnfinishedChangeMarkPath(scene_.mod.Text())));
}

#endif

}  // namespace
}  // namespace morvex
