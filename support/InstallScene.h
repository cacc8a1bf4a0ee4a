#pragma once
// A mod and a program folder where an install meets every kind of write point, for the tests that fail or cut short
// each of them: the mod holds an earlier model and an earlier card of the unit's names (backed up, then replaced),
// one of the copy stage's folders exists and the others are made, and the package left no info image for its second
// faction (that copy is skipped).
//
//   InstallScene scene(dir.Path());
//   const WholeMod before = scene.Mod();
//   ... an install that fails, and its put-back ...
//   EXPECT_EQ(scene.Mod(), before);

#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "install/InstallRequest.h"
#include "platform/FaultInjection.h"
#include "support/FileTree.h"
#include "support/InstallFixture.h"
#include "support/ModFolder.h"

namespace morvex::test {

// Everything under a folder: its files with their bytes, and its folders.
struct WholeMod {
    FileTree files;
    std::vector<std::string> folders;

    bool operator==(const WholeMod&) const = default;
};
WholeMod ReadWholeMod(const std::filesystem::path& folder);
// The names and sizes, for a failure's output.
std::ostream& operator<<(std::ostream& out, const WholeMod& mod);

// How many operations of each kind the action makes (index: the kind's value), counted through the fault seam.
using WritePoints = std::array<int, kFileOperationKinds>;
WritePoints CountWritePoints(const std::function<void()>& action);
inline int PointsOf(const WritePoints& points, FileOperation kind) {
    return points[static_cast<std::size_t>(kind)];
}

class InstallScene {
public:
    explicit InstallScene(const std::filesystem::path& root);

    InstallRequest Request() const;
    WholeMod Mod() const { return ReadWholeMod(mod.Path()); }
    // The name file as the install names it in a message.
    std::string NameFileText() const { return mod.Text() + "\\data\\text\\export_units.txt"; }
    // An empty Backup folder, so that each install meets the same write points.
    void ResetBackup() const;
    // The mod as it was made, after a test found it changed.
    void RebuildMod() const;

    ModFolder mod;
    ProgramFolder program;
};

}  // namespace morvex::test
