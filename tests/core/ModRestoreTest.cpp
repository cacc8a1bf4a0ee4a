// The journal of a complete install and what can be done with it: what it records, a restore that gives the mod back
// byte for byte, one that refuses while files changed since (unless forced), and an install that waits for an
// unfinished one to be put back first.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "install/InsertUnit.h"
#include "journal/InstallJournal.h"
#include "journal/ModRestore.h"
#include "platform/CodePage.h"
#include "platform/SysUtils.h"
#include "support/FileBytes.h"
#include "support/InstallScene.h"
#include "support/JournalSamples.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::InstallScene;
using test::ReadBytes;
using test::WholeMod;
using test::WriteBytes;

// Gives each test its own mod and program folder, with the mod's state recorded before any
// install. The tests call Install themselves, then change the files or the journal and compare the
// mod with that record.
class ModRestoreTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: the folder, the scene built in it,
    // then the record of the mod. Moving before above scene would read a scene that does not exist
    // yet.
    ModRestoreTest() : scene(dir.Path()), before(scene.Mod()) {}

    // ASSERT_EQ needs a function that returns void. A failed assertion leaves this helper but not
    // the test that called it.
    void Install() {
        test::RecordingInstallSink sink;
        ASSERT_EQ(InsertUnit(scene.Request(), sink), InstallOutcome::Installed);
    }
    std::string Exe() const { return scene.program.Text(); }
    // The journal's copy of its ith file, on the disk.
    std::string CopyFile(std::size_t i) const {
        // Copies are numbered from 1 while the journal's list counts from 0, so index 2 is 3.bak.
        // The number follows the place in the whole list, and files that did not exist before use
        // up numbers too.
        return scene.program.Backup(std::string(kJournalCopiesFolder) + "/" + std::to_string(i + 1) + ".bak");
    }

    test::TempDir dir;
    InstallScene scene;
    WholeMod before;
};

TEST_F(ModRestoreTest, TheJournalOfACompleteInstallNamesEveryFileAndKeepsItsOldBytes) {
    Install();
    const std::optional<InstallJournal> journal = ReadJournal(Exe());
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->state, JournalState::Complete);
    EXPECT_EQ(journal->modName, std::string("Восточный ветер"));
    EXPECT_EQ(journal->modFolder, scene.mod.Text());
    EXPECT_EQ(journal->unitType, "test_unit");
    EXPECT_EQ(journal->date, DateToStr());
    EXPECT_EQ(journal->createdFolders,
              (std::vector<std::string>{"data\\models_unit\\Morvex_importer\\Textures", "data\\UI\\unit_info",
                                        "data\\UI\\unit_info\\gauls", "data\\UI\\units\\romans_julii",
                                        "data\\UI\\unit_info\\romans_julii"}));
    const std::vector<std::string> files = {
        "data\\export_descr_unit.txt",
        "data\\text\\export_units.txt",
        "data\\descr_model_battle.txt",
        "data\\models_unit\\Morvex_importer\\test_model.CAS",
        "data\\models_unit\\Morvex_importer\\Textures\\TEX_test_model_gauls.TGA.DDS",
        "data\\UI\\units\\gauls\\#test_dict.TGA",
        "data\\UI\\unit_info\\gauls\\test_dict_INFO.TGA",
        "data\\models_unit\\Morvex_importer\\Textures\\TEX_test_model_romans_julii.TGA.DDS",
        "data\\UI\\units\\romans_julii\\#test_dict.TGA",
        "data\\UI\\unit_info\\romans_julii\\test_dict_INFO.TGA",
    };
    ASSERT_EQ(journal->files.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const JournalFile& file = journal->files[i];
        SCOPED_TRACE(file.path);
        EXPECT_EQ(file.path, files[i]);
        std::string relative = file.path;
        for (char& c : relative) c = c == '\\' ? '/' : c;
        const auto old = before.files.find(relative);
        ASSERT_EQ(file.before.exists, old != before.files.end());
        if (file.before.exists) {
            EXPECT_EQ(ReadBytes(CopyFile(i)), old->second) << "the copy holds the old bytes";
            EXPECT_EQ(file.before.size, old->second.size());
        }
        ASSERT_TRUE(file.after);
        EXPECT_EQ(*file.after, FingerprintOfFile(scene.mod.File(relative), kCurrentFingerprintHash));
    }
    // The second faction's info image was not in the package: nothing was copied there.
    EXPECT_FALSE(journal->files.back().after->exists);
}

TEST_F(ModRestoreTest, ARestorePutsTheModBackByteForByteAndLetsTheJournalGo) {
    Install();
    const std::optional<LastInstall> last = ReadLastInstall(Exe());
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->NeedsPutBack());
    EXPECT_EQ(last->ModTitle(), std::string("\"Восточный ветер\" (") + scene.mod.Text() + ")");
    EXPECT_FALSE(PutBackUnfinishedInstall(Exe())) << "a complete install is not put back at start-up";
    EXPECT_NE(scene.Mod(), before);

    const RestoreOutcome outcome = RestoreLastInstall(Exe(), RestoreMode::UnlessChanged);
    EXPECT_EQ(outcome.result, RestoreResult::Restored);
    EXPECT_TRUE(outcome.changedSinceInstall.empty());
    EXPECT_EQ(scene.Mod(), before);
    EXPECT_FALSE(ReadLastInstall(Exe()));
    EXPECT_FALSE(std::filesystem::exists(scene.program.BackupFolder() / kJournalCopiesFolder));
    EXPECT_EQ(RestoreLastInstall(Exe(), RestoreMode::UnlessChanged).result, RestoreResult::NothingToRestore);
}

// A journal the first version wrote (its hash FNV-1a) still tells a changed file and puts the mod back, and stays in
// its own version as the restore marks it.
TEST_F(ModRestoreTest, AJournalOfTheFirstVersionStillRestores) {
    Install();
    test::RewriteLastInstallAsFirstVersion(Exe());
    const std::string journal = scene.program.Backup(kJournalName);
    // Makes sure the rewrite took effect; otherwise the test would pass on a journal of the
    // current version and prove nothing about the first.
    ASSERT_NE(ReadBytes(journal).find("\r\nversion 1\r\n"), std::string::npos);

    const std::string unitList = scene.mod.File(test::kModUnitList);
    const std::string installed = ReadBytes(unitList);
    WriteBytes(unitList, installed + "type mine\r\n");
    EXPECT_EQ(FilesChangedSinceInstall(Exe()), std::vector<std::string>{"data\\export_descr_unit.txt"});
    // Writing the installed bytes again clears the report, so a change is judged by content and
    // not by the file's time stamp.
    WriteBytes(unitList, installed);
    EXPECT_TRUE(FilesChangedSinceInstall(Exe()).empty());

    EXPECT_EQ(RestoreLastInstall(Exe(), RestoreMode::UnlessChanged).result, RestoreResult::Restored);
    EXPECT_EQ(scene.Mod(), before);
}

TEST_F(ModRestoreTest, FilesChangedSinceTheInstallStopARestoreUnlessItIsForced) {
    Install();
    // Edited and removed since; removed as it did not exist before, and made again as it was before; and a file of
    // the user's own in a folder the install made.
    WriteBytes(scene.mod.File(test::kModUnitList), ReadBytes(scene.mod.File(test::kModUnitList)) + "type mine\r\n");
    // This file existed neither way: it is not as the install left it, nor, as the expected list
    // shows, as it was before, so it counts as changed.
    std::filesystem::remove(scene.mod.File("data/models_unit/Morvex_importer/test_model.CAS"));
    // The install created this card, so removing it returns the place to its earlier state. A
    // restore would lose nothing here and does not report it.
    std::filesystem::remove(scene.mod.File("data/UI/units/romans_julii/#test_dict.TGA"));
    // These are the bytes the card had before the install, so the file already is what a restore
    // would make it.
    WriteBytes(scene.mod.File("data/UI/units/gauls/#test_dict.TGA"), "earlier card");
    // The journal does not list this file, so it is not reported as changed; it matters later,
    // when the restore reaches the folder around it.
    WriteBytes(scene.mod.File("data/UI/unit_info/gauls/mine.TGA"), "mine");
    // A file is reported when it matches neither its state after the install nor its state before
    // it. Of the four journaled files touched above, two are back in their earlier state and two
    // remain.
    const std::vector<std::string> changed = {"data\\export_descr_unit.txt",
                                              "data\\models_unit\\Morvex_importer\\test_model.CAS"};
    EXPECT_EQ(FilesChangedSinceInstall(Exe()), changed);

    const WholeMod edited = scene.Mod();
    const RestoreOutcome refused = RestoreLastInstall(Exe(), RestoreMode::UnlessChanged);
    EXPECT_EQ(refused.result, RestoreResult::ChangedSince);
    EXPECT_EQ(refused.changedSinceInstall, changed);
    EXPECT_EQ(scene.Mod(), edited);
    ASSERT_TRUE(ReadLastInstall(Exe()));
    // The refused restore must leave the journal complete. If it were already marked for putting
    // back, the next start would undo the user's edits without asking for force.
    EXPECT_EQ(ReadLastInstall(Exe())->state, JournalState::Complete);

    // Force overwrites the edits but still reports which files had changed, so the caller can tell
    // the user.
    const RestoreOutcome forced = RestoreLastInstall(Exe(), RestoreMode::Force);
    EXPECT_EQ(forced.result, RestoreResult::Restored);
    EXPECT_EQ(forced.changedSinceInstall, changed);
    // The user's own file stays, and with it the folders it is in.
    WholeMod expected = before;
    // Folders made by the install go only when they are empty. The user's file holds
    // unit_info\gauls and with it unit_info, while unit_info\romans_julii is removed. The list is
    // sorted again because folders are compared in order.
    expected.files["data/UI/unit_info/gauls/mine.TGA"] = "mine";
    expected.folders.push_back("data/UI/unit_info");
    expected.folders.push_back("data/UI/unit_info/gauls");
    std::sort(expected.folders.begin(), expected.folders.end());
    EXPECT_EQ(scene.Mod(), expected);
}

TEST_F(ModRestoreTest, AnUnfinishedInstallIsPutBackAndStopsTheNextInstallUntilThen) {
    Install();
    test::MarkJournalUnfinished(Exe());
    const std::optional<LastInstall> last = ReadLastInstall(Exe());
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->NeedsPutBack());
    EXPECT_TRUE(FilesChangedSinceInstall(Exe()).empty()) << "what an unfinished install left is not known";

    const WholeMod installed = scene.Mod();
    test::RecordingInstallSink sink;
    InstallRequest again = scene.Request();
    again.unitEntryLines = {"type another"};
    EXPECT_EQ(InsertUnit(again, sink), InstallOutcome::Refused);
    EXPECT_EQ(sink.events,
              std::vector<std::string>{std::string("refused: Ошибка: установка юнита \"test_unit\" в мод \"Восточный "
                                                   "ветер\" (") +
                                       scene.mod.Text() + std::string(") от ") + DateToStr() +
                                       std::string(" не была завершена, и мод ещё не возвращён в прежнее состояние. "
                                                   "Сначала верните мод: программа предлагает это при запуске. Юнит не "
                                                   "внедрён, мод не изменён.")});
    EXPECT_EQ(scene.Mod(), installed);

    EXPECT_TRUE(PutBackUnfinishedInstall(Exe()));
    EXPECT_EQ(scene.Mod(), before);
    EXPECT_FALSE(ReadLastInstall(Exe()));
    EXPECT_EQ(InsertUnit(again, sink), InstallOutcome::Installed);
}

// The journal's copies are checked before anything is put back: one that is gone or changed stops the put-back.
TEST_F(ModRestoreTest, ACopyThatIsNotWhatTheJournalSaysChangesNothing) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "changed");
        Install();
        test::MarkJournalUnfinished(Exe());
        const std::string copy = CopyFile(2);
        if (removed) {
            std::filesystem::remove(copy);
        } else {
            WriteBytes(copy, ReadBytes(copy) + "x");
        }
        const WholeMod installed = scene.Mod();
        std::string message;
        try {
            PutBackUnfinishedInstall(Exe());
        } catch (const EJournalDamaged& damaged) {
            message = damaged.Message();
        }
        EXPECT_EQ(message,
                  std::string("Ошибка: копия файла ") + scene.mod.Text() +
                      std::string("\\data\\descr_model_battle.txt, сделанная перед установкой (") +
                      JournalCopyPath(Exe(), 2) +
                      std::string("), пропала или изменилась, вернуть мод по ней нельзя. Ничего не изменено."));
        EXPECT_EQ(scene.Mod(), installed);
        EXPECT_TRUE(ReadLastInstall(Exe()));
        scene.RebuildMod();
        scene.ResetBackup();
    }
}

}  // namespace
}  // namespace morvex
