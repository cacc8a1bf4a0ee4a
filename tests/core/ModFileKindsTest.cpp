// Mod files of a kind the install cannot use are refused by the install and found by the check, before any of them
// is opened, each message naming the file: a pipe (which would block a reader forever), an endless device, a file
// far larger than any game's, a unit list or model file saved as UTF-16, a folder in a file's place, a file in a
// folder's place, a link that leads nowhere or in a loop.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "install/InsertUnit.h"
#include "install/InstallPreflight.h"
#include "install/ModFileKinds.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/InstallScene.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

TEST(ModFileKindsTest, EachKindIsRefusedNamingTheFileAndTheModStaysAsItWas) {
    const auto replace = [](const fs::path& path, const std::function<void(const fs::path&)>& make) {
        fs::remove_all(path);
        make(path);
    };
    const struct {
        const char* name;
        const char* place;  // in the mod
        std::function<void(const fs::path&)> make;
        const char* says;
        bool readable = false;  // whether the test itself may read the whole mod to compare it
    } cases[] = {
        {"a pipe for the unit list", test::kModUnitList, [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
         "канал или устройство"},
        {"a link to an endless device", test::kModUnitList,
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "канал или устройство"},
        {"a unit list larger than any game's", test::kModUnitList,
         [](const fs::path& p) {
             test::WriteBytes(p.string(), "");
             fs::resize_file(p, kMaxModTextBytes + 1);
         },
         "больше 256 МБ"},
        {"a unit list saved as UTF-16", test::kModUnitList,
         [](const fs::path& p) { test::WriteBytes(p.string(), std::string("\xFF\xFEt\0y\0p\0e\0", 10)); }, "UTF-16",
         true},
        {"a model file saved as UTF-16", test::kModModelFile,
         [](const fs::path& p) { test::WriteBytes(p.string(), std::string("\xFF\xFE\r\0\n\0", 6)); }, "UTF-16", true},
        {"a folder in the name file's place", test::kModNameFile, [](const fs::path& p) { fs::create_directory(p); },
         "это папка", true},
        {"a link to nowhere for the unit list", test::kModUnitList,
         [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone.txt", p); }, "никуда не ведёт"},
        {"a link loop in a card's place", "data/UI/units/gauls/#test_dict.TGA",
         [](const fs::path& p) { fs::create_symlink(p, p); }, "по кругу"},
        {"a file in the place of the cards' folder", "data/UI/units",
         [](const fs::path& p) { test::WriteBytes(p.string(), "not a folder"); }, "должна быть папка", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::InstallScene scene(dir.Path());
        replace(scene.mod.Path() / c.place, c.make);
        const test::WholeMod before = c.readable ? scene.Mod() : test::WholeMod{};

        test::RecordingInstallSink sink;
        EXPECT_EQ(InsertUnit(scene.Request(), sink), InstallOutcome::Refused);
        ASSERT_EQ(sink.events.size(), 1u);
        const std::string refusal = sink.events[0];
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
        std::string shown = c.place;
        for (char& ch : shown) ch = ch == '/' ? '\\' : ch;
        EXPECT_NE(refusal.find(scene.mod.Text() + "\\" + shown), std::string::npos) << refusal;
        if (c.readable) {
            EXPECT_EQ(scene.Mod(), before);
        }
        EXPECT_FALSE(fs::exists(scene.program.BackupFolder() / "install.journal"));

        // The check finds the same, without reading what it refused.
        const PreflightReport report = PreflightInstall(scene.Request(), PreflightPackage{2, {}});
        EXPECT_FALSE(report.installWouldRun);
        bool found = false;
        for (const PreflightFinding& finding : report.findings) found = found || finding.text == refusal.substr(9);
        EXPECT_TRUE(found) << "the check names what the install refuses";
    }
}

#endif

}  // namespace
}  // namespace morvex
