// What a process cut short leaves behind goes at the next start of any command, and a put-back that could not remove
// a leftover does not call itself done: it names what stays, keeps its journal, and the next restore finishes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "install/ChangeLocks.h"
#include "install/InsertUnit.h"
#include "install/Leftovers.h"
#include "journal/InstallJournal.h"
#include "journal/ModRestore.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "support/FileBytes.h"
#include "support/InstallScene.h"
#include "support/JournalSamples.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

TEST(LeftoversTest, TemporariesOfCutShortWritesGoAtTheNextStartButNotUnderAnotherProcess) {
    test::TempDir dir;
    test::InstallScene scene(dir.Path());
    test::RecordingInstallSink sink;
    ASSERT_EQ(InsertUnit(scene.Request(), sink), InstallOutcome::Installed);
    const fs::path record = scene.program.BackupFolder() / "history" / "0001" / "install.record.~4242-15";
    const fs::path journal = scene.program.BackupFolder() / "install.journal.~4242-3";
    const fs::path log = scene.program.BackupFolder() / "backup.info.~4242-7";
    for (const fs::path& leftover : {record, journal, log}) test::WriteBytes(leftover.string(), "cut short");

    {
        // While another operation holds the folder, its temporaries may be a write still running.
        const ProgramFolderLock busy(scene.program.Text(), {});
        RemoveLeftoversOfCutShortWork(scene.program.Text());
        EXPECT_TRUE(fs::exists(record));
    }
    RemoveLeftoversOfCutShortWork(scene.program.Text());
    for (const fs::path& leftover : {record, journal, log}) EXPECT_FALSE(fs::exists(leftover)) << leftover;
    EXPECT_TRUE(fs::exists(scene.program.BackupFolder() / "history" / "0001" / "install.record"));
}

TEST(LeftoversTest, APutBackThatCannotRemoveALeftoverSaysSoAndTheNextRestoreFinishes) {
    test::TempDir dir;
    test::InstallScene scene(dir.Path());
    const test::WholeMod before = scene.Mod();
    test::RecordingInstallSink sink;
    ASSERT_EQ(InsertUnit(scene.Request(), sink), InstallOutcome::Installed);
    test::MarkJournalUnfinished(scene.program.Text());
    // A temporary's name on something that cannot be unlinked: a folder with a file in it.
    const fs::path stuck = scene.mod.Path() / "data" / "descr_model_battle.txt.~4242-16";
    fs::create_directories(stuck);
    test::WriteBytes((stuck / "inside").string(), "x");

    std::string message;
    try {
        PutBackUnfinishedInstall(scene.program.Text());
    } catch (const Exception& failure) {
        message = failure.Message();
    }
    EXPECT_NE(message.find(scene.mod.Text() + "\\data\\descr_model_battle.txt"), std::string::npos) << message;
    EXPECT_NE(message.find("morvex restore"), std::string::npos) << message;
    ASSERT_TRUE(ReadLastInstall(scene.program.Text())) << "the journal stays for the restore that finishes";
    EXPECT_TRUE(ReadLastInstall(scene.program.Text())->NeedsPutBack());

    fs::remove_all(stuck);
    EXPECT_EQ(RestoreLastInstall(scene.program.Text(), RestoreMode::UnlessChanged).result, RestoreResult::Restored);
    EXPECT_EQ(scene.Mod(), before);
}

#endif

}  // namespace
}  // namespace morvex
