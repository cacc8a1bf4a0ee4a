// The names an install writes into the mod and its journal: each odd name is either refused before anything changes,
// with a box that names which name it is, or installed and then restored byte for byte from the journal.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "install/InsertUnit.h"
#include "journal/ModRestore.h"
#include "platform/CodePage.h"
#include "support/FileTree.h"
#include "support/InstallScene.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

// One row of the table. The test builds a fresh request, lets set change it in place, and then
// refusedAs alone picks which half of the test runs: the refusal checks or the install and restore
// checks.
struct OddName {
    const char* what;
    std::function<void(InstallRequest&)> set;
    const char* refusedAs;  // UTF-8: the field the box names; nullptr when the install takes the name
};

// The odd name goes second, after an ordinary one. An install that checked names one by one while
// writing would already have changed the mod for "gauls" when it met the bad name, and the
// comparison with the earlier mod would show it.
void Faction(InstallRequest& request, const std::string& name) {
    request.factions = {"gauls", name};
}

// Overwrites the first entry line, so the scene's request must have at least one line and its type
// line must come first.
void UnitType(InstallRequest& request, const std::string& name) {
    request.unitEntryLines[0] = "type " + name;
}

// The caller passes the whole line, keyword included, which lets a row leave the name out or put a
// comment after it. A line matches when the keyword stands at its very start; if none matched, the
// request would stay ordinary and the row would test nothing odd.
void Dictionary(InstallRequest& request, const std::string& line) {
    for (std::string& entryLine : request.unitEntryLines) {
        if (entryLine.rfind("dictionary", 0) == 0) entryLine = line;
    }
}

// These are the words the box must use for the field at fault. They stay in UTF-8 here and are
// converted to the 8-bit code page where the expected message is put together.
const char kFaction[] = "имя фракции";
const char kModel[] = "имя модели";
const char kSkeleton[] = "имя скелета";
const char kDictionary[] = "имя юнита в строке dictionary";
const char kType[] = "тип юнита в строке type";
const char kSwitchFolder[] = "имя папки свитч-мода";
#ifdef _WIN32
// On Windows the row with 200 letters expects a refusal that names the path instead of the
// faction. Elsewhere the null pointer turns the same row into one that must install and restore.
const char* const kPathOnWindows = "путь";
#else
const char* const kPathOnWindows = nullptr;
#endif

const std::vector<OddName>& OddNames() {
    static const std::vector<OddName> names{
        // Taken: the journal keeps them as they are.
        {"faction with spaces", [](InstallRequest& r) { Faction(r, " the gauls  of  Gaul"); }, nullptr},
        {"Cyrillic faction", [](InstallRequest& r) { Faction(r, std::string("галлы")); }, nullptr},
        {"faction like a journal line", [](InstallRequest& r) { Faction(r, "file absent - end"); }, nullptr},
        {"faction with # ; % and DEL", [](InstallRequest& r) { Faction(r, "#a;b%s\x7f"); }, nullptr},
        {"the same faction in other case",
         [](InstallRequest& r) {
             r.factions = {"gauls", "GAULS"};
         },
         nullptr},
        // Windows' file calls take no path longer than 259: there the test's mod folder and 200 letters are too long.
        {"faction of 200 letters", [](InstallRequest& r) { Faction(r, std::string(200, 'f')); }, kPathOnWindows},
        {"a title with line breaks and ESC", [](InstallRequest& r) { r.unitTitle = "two\r\nlines \x1b[31m"; }, nullptr},
        {"model named end", [](InstallRequest& r) { r.modelName = "end"; }, nullptr},
        {"empty dictionary name", [](InstallRequest& r) { Dictionary(r, "dictionary   ; none"); }, nullptr},
        {"dictionary name with a dot at its end", [](InstallRequest& r) { Dictionary(r, "dictionary d."); }, nullptr},
        {"type and skeleton with spaces",
         [](InstallRequest& r) {
             UnitType(r, std::string("римские гастаты"));
             r.skeletonName = "fs spearman";
         },
         nullptr},
        {"relative paths and no switch-mod folder",
         [](InstallRequest& r) {
             r.pathMode = PathMode::Relative;
             r.switchModFolder.clear();
         },
         nullptr},
        // Refused before any change.
        {"empty faction", [](InstallRequest& r) { Faction(r, ""); }, kFaction},
        {"faction with CR", [](InstallRequest& r) { Faction(r, "gau\rls"); }, kFaction},
        {"faction with LF", [](InstallRequest& r) { Faction(r, "gau\nls"); }, kFaction},
        {"faction with a tab", [](InstallRequest& r) { Faction(r, "gau\tls"); }, kFaction},
        {"faction with ESC", [](InstallRequest& r) { Faction(r, "\x1b[31mgauls"); }, kFaction},
        {"faction with NUL", [](InstallRequest& r) { Faction(r, std::string("ga\0uls", 6)); }, kFaction},
        {"faction ..", [](InstallRequest& r) { Faction(r, ".."); }, kFaction},
        {"faction with a backslash", [](InstallRequest& r) { Faction(r, "a\\b"); }, kFaction},
        {"faction with ?", [](InstallRequest& r) { Faction(r, "gauls?"); }, kFaction},
        {"faction with <", [](InstallRequest& r) { Faction(r, "<gauls"); }, kFaction},
        {"faction ending in a space", [](InstallRequest& r) { Faction(r, "gauls "); }, kFaction},
        {"faction ending in a dot", [](InstallRequest& r) { Faction(r, "gauls."); }, kFaction},
        {"faction named as a device", [](InstallRequest& r) { Faction(r, "Con.txt"); }, kFaction},
        {"faction of 255 letters", [](InstallRequest& r) { Faction(r, std::string(255, 'f')); }, kFaction},
        {"faction whose texture name is too long", [](InstallRequest& r) { Faction(r, std::string(240, 'f')); },
         kFaction},
        {"empty model", [](InstallRequest& r) { r.modelName.clear(); }, kModel},
        {"model with BEL", [](InstallRequest& r) { r.modelName = "m\a"; }, kModel},
        {"model with a quote", [](InstallRequest& r) { r.modelName = "m\"x"; }, kModel},
        {"model of 250 letters", [](InstallRequest& r) { r.modelName = std::string(250, 'm'); }, kModel},
        {"empty skeleton", [](InstallRequest& r) { r.skeletonName.clear(); }, kSkeleton},
        {"skeleton with a control character", [](InstallRequest& r) { r.skeletonName = "fs\x01"; }, kSkeleton},
        {"dictionary name with a pipe", [](InstallRequest& r) { Dictionary(r, "dictionary a|b"); }, kDictionary},
        {"dictionary name with ESC",
         [](InstallRequest& r) {
             Dictionary(r,
                        "dictionary a\x1b"
                        "b");
         },
         kDictionary},
        {"type with NUL", [](InstallRequest& r) { UnitType(r, std::string("a\0b", 3)); }, kType},
        {"switch-mod folder with a line break", [](InstallRequest& r) { r.switchModFolder = "East\r\nWind"; },
         kSwitchFolder},
    };
    return names;
}

TEST(InstallNamesTest, AnOddNameIsRefusedBeforeAnyChangeOrInstalledAndRestoredByteForByte) {
    for (const OddName& odd : OddNames()) {
        SCOPED_TRACE(odd.what);
        test::TempDir dir;
        test::InstallScene scene(dir.Path());
        InstallRequest request = scene.Request();
        odd.set(request);
        const test::WholeMod before = scene.Mod();
        const test::FileTree program = test::ReadFileTree(scene.program.Text());
        test::RecordingInstallSink sink;
        const InstallOutcome outcome = InsertUnit(request, sink);
        if (odd.refusedAs != nullptr) {
            EXPECT_EQ(outcome, InstallOutcome::Refused);
            ASSERT_EQ(sink.events.size(), 1u);
            EXPECT_EQ(sink.events[0].rfind(std::string(std::string("refused: Ошибка: ") + odd.refusedAs + " \""), 0),
                      0u)
                << sink.events[0];
            EXPECT_EQ(scene.Mod(), before);
            EXPECT_EQ(test::ReadFileTree(scene.program.Text()), program) << "nothing written beside the program";
            continue;
        }
        ASSERT_EQ(outcome, InstallOutcome::Installed) << (sink.events.empty() ? "" : sink.events.back());
        EXPECT_NE(scene.Mod(), before);
        const RestoreOutcome restored = RestoreLastInstall(scene.program.Text(), RestoreMode::UnlessChanged);
        EXPECT_EQ(restored.result, RestoreResult::Restored);
        EXPECT_EQ(scene.Mod(), before);
    }
}

}  // namespace
}  // namespace morvex
