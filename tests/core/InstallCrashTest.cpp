// The program cut short at each write point of an install, and of a restore, as a crash or a power cut would: the
// work runs in a child process that ends on the spot (_exit) where the seam's nth operation comes. The next start's
// recovery must then give back every file of the mod byte for byte, with no folder or temporary of the install's.

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

#include "history/Uninstall.h"
#include "install/InsertUnit.h"
#include "journal/InstallJournal.h"
#include "journal/ModRestore.h"
#include "platform/FaultInjection.h"
#include "platform/SystemError.h"
#include "support/CutShort.h"
#include "support/FileBytes.h"
#include "support/InstallScene.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"


namespace morvex {
namespace {

using test::InstallScene;
using test::WholeMod;

#ifndef _WIN32

using test::CutShortEnd;
using test::RunCutShort;

void Install(const InstallScene& scene) {
    test::RecordingInstallSink sink;
    InsertUnit(scene.Request(), sink);
}

// What the next start does: offers the put-back of an unfinished install, and the user says yes.
void Recover(const InstallScene& scene) {
    const std::optional<LastInstall> last = ReadLastInstall(scene.program.Text());
    if (last) {
        EXPECT_TRUE(last->NeedsPutBack());
        EXPECT_TRUE(PutBackUnfinishedInstall(scene.program.Text()));
    }
    EXPECT_FALSE(ReadLastInstall(scene.program.Text()));
}

#endif

TEST(InstallCrashTest, AnInstallCutShortAtEachWritePointIsPutBackAtTheNextStart) {
#ifdef _WIN32
    GTEST_SKIP() << "cutting a process short at a write point needs fork, which Windows lacks";
#else
    test::TempDir dir;
    InstallScene scene(dir.Path());
    const WholeMod before = scene.Mod();
    const test::WritePoints points = test::CountWritePoints([&] { Install(scene); });
    ASSERT_EQ(RestoreLastInstall(scene.program.Text(), RestoreMode::UnlessChanged).result, RestoreResult::Restored);
    ASSERT_EQ(scene.Mod(), before);

    int halfChanged = 0;    // cut short with some of the install's changes in the mod
    int withTemporary = 0;  // and a replacing write's temporary beside a file
    // The backup log of an earlier install stays whole until the new one replaces it whole.
    const std::string earlierLog = "Backup info File. Morvex Unit Browser\r\n01.02.2025\r\nexport_units.txt\r\n";
    const std::string logHeader = "Backup info File. Morvex Unit Browser\r\n";
    for (const FileOperation kind : kAllFileOperations) {
        for (int n = 1; n <= test::PointsOf(points, kind); ++n) {
            SCOPED_TRACE(std::string(FileOperationName(kind)) + " " + std::to_string(n));
            scene.ResetBackup();
            test::WriteBytes(scene.program.Backup("backup.info"), earlierLog);
            ASSERT_EQ(RunCutShort(kind, n, [&] { Install(scene); }), CutShortEnd::CutShort);
            const std::string log = test::ReadBytes(scene.program.Backup("backup.info"));
            EXPECT_TRUE(log == earlierLog || (log.rfind(logHeader, 0) == 0 && log.size() > logHeader.size() &&
                                              log.compare(log.size() - 2, 2, "\r\n") == 0))
                << log;
            const WholeMod cutShort = scene.Mod();
            if (cutShort.files != before.files) ++halfChanged;
            for (const auto& [name, bytes] : cutShort.files) withTemporary += name.find(".~") != std::string::npos;
            Recover(scene);
            if (scene.Mod() != before) {
                ADD_FAILURE() << "the mod is not as it was:" << scene.Mod();
                scene.RebuildMod();
            }
        }
    }
    EXPECT_GT(halfChanged, 10);
    EXPECT_GT(withTemporary, 0);
#endif
}

// A name file whose line breaks are not all CR LF cannot take the new lines after its last byte: the install replaces
// it whole, its line breaks made CR LF. Cut short at any point, the put-back gives its old bytes back from the copy.
TEST(InstallCrashTest, AnInstallThatReplacesTheNameFileWholeIsPutBackAtEachWritePoint) {
#ifdef _WIN32
    GTEST_SKIP() << "cutting a process short at a write point needs fork, which Windows lacks";
#else
    test::TempDir dir;
    InstallScene scene(dir.Path());
    const std::string nameFile = scene.mod.File(test::kModNameFile);
    const std::string lfNames = test::Utf16File(u"\uFEFF{roman_velites}Velites\n{roman_velites_descr}Skirmishers\n");
    test::WriteBytes(nameFile, lfNames);
    const WholeMod before = scene.Mod();
    const test::WritePoints points = test::CountWritePoints([&] { Install(scene); });
    ASSERT_EQ(test::ReadBytes(nameFile).rfind(lfNames, 0), std::string::npos) << "replaced whole, not appended to";
    ASSERT_EQ(RestoreLastInstall(scene.program.Text(), RestoreMode::UnlessChanged).result, RestoreResult::Restored);
    ASSERT_EQ(scene.Mod(), before);

    int withNameTemporary = 0;  // cut short while the name file's new version was in its temporary
    for (const FileOperation kind : kAllFileOperations) {
        for (int n = 1; n <= test::PointsOf(points, kind); ++n) {
            SCOPED_TRACE(std::string(FileOperationName(kind)) + " " + std::to_string(n));
            scene.ResetBackup();
            ASSERT_EQ(RunCutShort(kind, n, [&] { Install(scene); }), CutShortEnd::CutShort);
            for (const auto& [name, bytes] : scene.Mod().files) {
                withNameTemporary += name.rfind(std::string(test::kModNameFile) + ".~", 0) == 0;
            }
            Recover(scene);
            if (scene.Mod() != before) {
                ADD_FAILURE() << "the mod is not as it was:" << scene.Mod();
                scene.RebuildMod();
                test::WriteBytes(nameFile, lfNames);
            }
        }
    }
    EXPECT_GT(withNameTemporary, 0);
#endif
}

// A restore is journalled too: one cut short after its first change is finished by the next start's put-back; one cut
// short before it leaves the install complete and the mod as the install left it.
TEST(InstallCrashTest, ARestoreCutShortAtEachWritePointIsFinishedAtTheNextStart) {
#ifdef _WIN32
    GTEST_SKIP() << "cutting a process short at a write point needs fork, which Windows lacks";
#else
    test::TempDir dir;
    InstallScene scene(dir.Path());
    const WholeMod before = scene.Mod();
    const auto installed = [&] {
        scene.ResetBackup();
        Install(scene);
        ASSERT_TRUE(ReadLastInstall(scene.program.Text()));
    };
    const auto restore = [&] { RestoreLastInstall(scene.program.Text(), RestoreMode::UnlessChanged); };
    installed();
    const WholeMod afterInstall = scene.Mod();
    const test::WritePoints points = test::CountWritePoints(restore);
    ASSERT_EQ(scene.Mod(), before);

    for (const FileOperation kind : kAllFileOperations) {
        for (int n = 1; n <= test::PointsOf(points, kind); ++n) {
            SCOPED_TRACE(std::string(FileOperationName(kind)) + " " + std::to_string(n));
            installed();
            ASSERT_EQ(RunCutShort(kind, n, restore), CutShortEnd::CutShort);
            const std::optional<LastInstall> last = ReadLastInstall(scene.program.Text());
            if (last && !last->NeedsPutBack()) {
                EXPECT_EQ(scene.Mod(), afterInstall);
                scene.RebuildMod();
                continue;
            }
            Recover(scene);
            if (scene.Mod() != before) {
                ADD_FAILURE() << "the mod is not as it was:" << scene.Mod();
                scene.RebuildMod();
            }
        }
    }
#endif
}

// An uninstall is journalled as an install is: cut short at any write point, it leaves either the mod as it was before
// it (its record installed still) once the next start has put back what it began, or the uninstall whole.
TEST(InstallCrashTest, AnUninstallCutShortAtEachWritePointIsPutBackAtTheNextStart) {
#ifdef _WIN32
    GTEST_SKIP() << "cutting a process short at a write point needs fork, which Windows lacks";
#else
    test::TempDir dir;
    InstallScene scene(dir.Path());
    // The scene's unit, which replaced an earlier model and card, then another unit after it.
    const auto installBoth = [&] {
        scene.ResetBackup();
        scene.RebuildMod();
        Install(scene);
        test::RecordingInstallSink sink;
        ASSERT_EQ(InsertUnit(test::NumberedUnit(scene.Request(), 1, scene.program), sink), InstallOutcome::Installed);
    };
    const auto uninstall = [&] { UninstallRecord(scene.program.Text(), "0001"); };
    const auto firstState = [&] { return ReadRecord(scene.program.Text(), "0001").value().state; };
    installBoth();  // the temp folder now holds what every later round finds there
    installBoth();
    const WholeMod afterBoth = scene.Mod();
    const test::WritePoints points = test::CountWritePoints(uninstall);
    ASSERT_EQ(firstState(), RecordState::Uninstalled);
    const WholeMod afterUninstall = scene.Mod();
    ASSERT_NE(afterUninstall, afterBoth);

    int halfChanged = 0;
    int cuts = 0;
    for (const FileOperation kind : kAllFileOperations) {
        for (int n = 1; n <= test::PointsOf(points, kind); ++n) {
            SCOPED_TRACE(std::string(FileOperationName(kind)) + " " + std::to_string(n));
            ++cuts;
            installBoth();
            ASSERT_EQ(RunCutShort(kind, n, uninstall), CutShortEnd::CutShort);
            const WholeMod cutShort = scene.Mod();
            halfChanged += cutShort != afterBoth && cutShort != afterUninstall;
            if (ReadLastInstall(scene.program.Text())) Recover(scene);
            if (firstState() == RecordState::Installed) {
                EXPECT_EQ(scene.Mod(), afterBoth);
            } else {
                EXPECT_EQ(scene.Mod(), afterUninstall);
            }
        }
    }
    EXPECT_GT(halfChanged, 3);
    std::cout << "[ figures  ] an uninstall cut short at each of its " << cuts << " write points, " << halfChanged
              << " of them half-way\n";
    // And once put back, it can be taken out whole.
    installBoth();
    uninstall();
    EXPECT_EQ(scene.Mod(), afterUninstall);
#endif
}

}  // namespace
}  // namespace morvex
