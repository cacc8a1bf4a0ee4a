// Every write point of an install fails in turn through the fault seam, with a full disk, access denied and a file
// held by another program: afterwards the mod is byte for byte as before, with no file or folder of the install's
// left in it, and the message names the file or folder with the failure's own words as the cause, followed by the
// put-back line once the mod had begun to change.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "install/InsertUnit.h"
#include "journal/InstallJournal.h"
#include "journal/ModRestore.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FaultInjection.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"
#include "platform/UserStateFolder.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/InstallFixture.h"
#include "support/InstallScene.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"
#include "support/WriteFailureText.h"

namespace morvex {
namespace {

using test::WholeMod;

const std::string kPutBackLine = std::string("Мод возвращён в то состояние, в котором он был до установки.");
const std::string kWritingNameFile = std::string("status: Внедрение UNICODE: text\\export_units.txt...");

// The errors take the same path and differ in their message. Under Wine, where an install is several times slower,
// each write point fails with one of them, the next point with the next, so that each is still met at many points
// of every kind; on Linux every point fails with each.
constexpr int kErrors[] = {syserr::kDiskFull, syserr::kAccessDenied, syserr::kSharingViolation};

bool FailsWith([[maybe_unused]] FileOperation kind, [[maybe_unused]] int n, [[maybe_unused]] int error) {
#ifdef _WIN32
    return kErrors[(static_cast<std::size_t>(kind) + static_cast<std::size_t>(n)) % std::size(kErrors)] == error;
#else
    return true;
#endif
}

std::string LastStatus(const test::RecordingInstallSink& sink) {
    for (auto event = sink.events.rbegin(); event != sink.events.rend(); ++event) {
        if (event->rfind("status: ", 0) == 0) return *event;
    }
    return {};
}

TEST(InstallFaultTableTest, EveryWritePointFailsAndTheModIsPutBack) {
    test::TempDir dir;
    test::InstallScene scene(dir.Path());
    const WholeMod before = scene.Mod();

    // The install's write points, counted on a whole install; a restore then gives the fixture back.
    const test::WritePoints points = test::CountWritePoints([&] {
        test::RecordingInstallSink sink;
        ASSERT_EQ(InsertUnit(scene.Request(), sink), InstallOutcome::Installed);
    });
    ASSERT_EQ(RestoreLastInstall(scene.program.Text(), RestoreMode::UnlessChanged).result, RestoreResult::Restored);
    ASSERT_EQ(scene.Mod(), before);

    // Where a failed write may lie: the mod, the program folder (its Backup folder) and the marks of unfinished
    // changes.
    const auto ourPlace = [&](const std::string& path) {
        for (const std::string& root : {scene.mod.Text(), scene.program.Text(), UserStateFolder()}) {
            if (path.compare(0, root.size(), root) == 0) return true;
        }
        return false;
    };
    std::set<std::string> named;
    const auto started = std::chrono::steady_clock::now();
    int installs = 0;
    for (const FileOperation kind : kAllFileOperations) {
        for (int n = 1; n <= test::PointsOf(points, kind); ++n) {
            for (const int error : kErrors) {
                if (!FailsWith(kind, n, error)) continue;
                SCOPED_TRACE(std::string(FileOperationName(kind)) + " " + std::to_string(n) + ", error " +
                             std::to_string(error));
                ++installs;
                scene.ResetBackup();
                test::RecordingInstallSink sink;
                std::string status;
                bool journalled = false;
                bool nameFileReached = false;
                std::string message = "no failure";
                {
                    ScopedFault fault(kind, n, error, [&] {
                        status = LastStatus(sink);
                        journalled = FileExists(JournalPath(scene.program.Text()));
                        // The journal is written again just before the name file: a fault there is the journal's.
                        if (journalled) {
                            const std::optional<InstallJournal> journal = ReadJournal(scene.program.Text());
                            for (const JournalFile& file : journal->files) {
                                if (file.path == "data\\text\\export_units.txt") nameFileReached = file.reached;
                            }
                        }
                    });
                    try {
                        InsertUnit(scene.Request(), sink);
                    } catch (const Exception& failure) {
                        message = failure.Message();
                    }
                    EXPECT_TRUE(fault.Fired());
                }
                // The name file is written as a stream; everything else fails as a text file or a copy does. The
                // stream's own failure to create names its file already and stands alone.
                std::string cause = EInOutError(error).Message();
                bool namedByUs = true;
                if (status == kWritingNameFile && nameFileReached && kind != FileOperation::Copy) {
                    cause = kind == FileOperation::Write ? "Stream write error"
                                                         : "Cannot create file " + scene.NameFileText();
                    namedByUs = kind == FileOperation::Write;
                }
                const std::string firstLine = message.substr(0, message.find("\r\n"));
                if (namedByUs) {
                    const std::optional<test::NamedWriteFailure> failure = test::ReadWriteFailure(message);
                    if (failure) {
                        EXPECT_EQ(failure->cause, cause);
                        EXPECT_TRUE(ourPlace(failure->path)) << failure->path;
                        named.insert(failure->path);
                    } else {
                        ADD_FAILURE() << "names no file: " << message;
                    }
                } else {
                    EXPECT_EQ(firstLine, cause);
                }
                EXPECT_EQ(message, journalled ? firstLine + "\r\n" + kPutBackLine : firstLine);
                EXPECT_FALSE(FileExists(JournalPath(scene.program.Text()))) << "the journal of a failed install";
                EXPECT_FALSE(std::filesystem::exists(scene.program.BackupFolder() / kJournalCopiesFolder));
                if (scene.Mod() != before) {
                    ADD_FAILURE() << "the mod is not as it was";
                    scene.RebuildMod();
                }
            }
        }
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::cout << "[ figures  ] " << installs << " failed installs in " << took.count() << " ms\n";
    for (const FileOperation kind : kAllFileOperations) {
        EXPECT_GT(test::PointsOf(points, kind), 0) << "the fixture makes every kind of write point";
    }
    // The mod's own text files are named as themselves, not as a folder.
    for (const char* file :
         {"\\data\\export_descr_unit.txt", "\\data\\text\\export_units.txt", "\\data\\descr_model_battle.txt"}) {
        EXPECT_EQ(named.count(scene.mod.Text() + file), 1u) << file;
    }
}

// The put-back can fail too (the game took hold of a file meanwhile): the box says so, the journal stays unfinished,
// and the next start's put-back gives the mod back.
TEST(InstallFaultTableTest, APutBackThatFailsLeavesTheJournalForTheNextStart) {
    test::TempDir dir;
    test::InstallScene scene(dir.Path());
    const WholeMod before = scene.Mod();
    std::unique_ptr<ScopedFault> duringPutBack;
    std::string message;
    bool putBack = true;
    {
        // The model file's append, the tenth write (the journal's note is written before each change), fails after the
        // other files have changed; from then on the put-back's first opening for writing, the unit list's cut back,
        // fails too.
        ScopedFault fault(FileOperation::Write, 10, syserr::kAccessDenied, [&] {
            duringPutBack = std::make_unique<ScopedFault>(FileOperation::OpenForWriting, 1, syserr::kSharingViolation);
        });
        test::RecordingInstallSink sink;
        try {
            InsertUnit(scene.Request(), sink);
        } catch (const EInstallPutBack& failure) {
            message = failure.Message();
            putBack = failure.PutBack();
        }
        ASSERT_TRUE(duringPutBack);
        EXPECT_TRUE(duringPutBack->Fired());
        duringPutBack.reset();
    }
    const std::string held =
        "Освободите место на диске или закройте программу, которая держит этот файл (игру, "
        "редактор), и повторите.";
    EXPECT_EQ(message, "Ошибка: не удалось записать файл " + scene.mod.Text() +
                           "\\data\\descr_model_battle.txt (File access denied). " + held +
                           "\r\nВернуть мод в прежнее состояние не удалось (Ошибка: не удалось записать файл " +
                           scene.mod.Text() + "\\data\\export_descr_unit.txt (I/O error 32). " + held +
                           "). Программа предложит сделать это при следующем запуске.");
    EXPECT_FALSE(putBack);
    const std::optional<LastInstall> last = ReadLastInstall(scene.program.Text());
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->NeedsPutBack());
    EXPECT_NE(scene.Mod(), before);

    EXPECT_TRUE(PutBackUnfinishedInstall(scene.program.Text()));
    EXPECT_EQ(scene.Mod(), before);
}

}  // namespace
}  // namespace morvex
