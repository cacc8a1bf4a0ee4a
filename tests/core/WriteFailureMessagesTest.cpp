// A write the system fails, in each operation that changes a mod or writes a package: uninstall, restore and pack.
// Every write point of each fails in turn with a full disk; the message names a file or folder of the operation's
// own, gives the system's words as the cause and the next step, and the mod's own text files are named as themselves.
// (The install's points are InstallFaultTableTest's.)

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "history/Uninstall.h"
#include "install/InsertUnit.h"
#include "journal/ModRestore.h"
#include "pack/PackUnit.h"
#include "platform/Errors.h"
#include "platform/FaultInjection.h"
#include "platform/SystemError.h"
#include "platform/UserStateFolder.h"
#include "support/InstallScene.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"
#include "support/WriteFailureText.h"

namespace morvex {
namespace {

struct Operation {
    const char* name;
    std::function<void(const test::InstallScene&)> run;
    FileOperation kind;  // the kind of write point failed in turn
    const char* cause;
    // The mod's files (relative, as the program names them) some point must name; "" for the package.
    std::set<std::string> mustName;
};

// What a failing point said: the named failure, or the whole message when it is not one.
std::string FailureAt(const test::InstallScene& scene, const Operation& op, int n) {
    ScopedFault fault(op.kind, n, syserr::kDiskFull);
    try {
        op.run(scene);
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return "no failure";
}

TEST(WriteFailureMessagesTest, EveryFailedWriteNamesItsFileAndTheNextStep) {
    const auto install = [](const test::InstallScene& scene) {
        test::RecordingInstallSink sink;
        ASSERT_EQ(InsertUnit(scene.Request(), sink), InstallOutcome::Installed);
    };
    const std::set<std::string> textFiles = {"\\data\\export_descr_unit.txt", "\\data\\text\\export_units.txt",
                                             "\\data\\descr_model_battle.txt"};
    const Operation operations[] = {
        {"uninstall", [](const test::InstallScene& scene) { UninstallRecord(scene.program.Text(), "0001"); },
         FileOperation::Replace, "I/O error 112", textFiles},
        {"uninstall", [](const test::InstallScene& scene) { UninstallRecord(scene.program.Text(), "0001"); },
         FileOperation::Write, "I/O error 112", textFiles},
        {"restore",
         [](const test::InstallScene& scene) { RestoreLastInstall(scene.program.Text(), RestoreMode::UnlessChanged); },
         FileOperation::Copy, "I/O error 112", textFiles},
        {"pack",
         [](const test::InstallScene& scene) {
             PackUnit(scene.mod.Text(), "test_unit", PackLabels{}, scene.program.Text() + "\\packed.morvex", {"gauls"});
         },
         FileOperation::Write,
         "Stream write error",
         {}},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(std::string(op.name) + ", " + std::string(FileOperationName(op.kind)));
        test::TempDir dir;
        const test::InstallScene scene(dir.Path());
        install(scene);
        const test::WritePoints points = test::CountWritePoints([&] { op.run(scene); });
        ASSERT_GT(test::PointsOf(points, op.kind), 0);
        std::set<std::string> named;
        for (int n = 1; n <= test::PointsOf(points, op.kind); ++n) {
            SCOPED_TRACE(n);
            // Each failure from the state before the operation: the mod with the unit, the journal complete.
            scene.RebuildMod();
            scene.ResetBackup();
            install(scene);
            const std::string message = FailureAt(scene, op, n);
            const std::optional<test::NamedWriteFailure> failure = test::ReadWriteFailure(message);
            if (!failure) {
                ADD_FAILURE() << "names no file: " << message;
                continue;
            }
            EXPECT_EQ(failure->cause, op.cause);
            bool ours = false;
            for (const std::string& root : {scene.mod.Text(), scene.program.Text(), UserStateFolder()}) {
                ours = ours || failure->path.compare(0, root.size(), root) == 0;
            }
            EXPECT_TRUE(ours) << failure->path;
            named.insert(failure->path);
        }
        for (const std::string& file : op.mustName) {
            EXPECT_EQ(named.count(scene.mod.Text() + file), 1u) << file;
        }
        if (op.mustName.empty()) {
            EXPECT_EQ(named, std::set<std::string>{scene.program.Text() + "\\packed.morvex"});
        }
    }
}

}  // namespace
}  // namespace morvex
