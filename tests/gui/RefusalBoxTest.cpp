// A refusal's box in the install dialog may stay open as long as the user likes: the install has released the program
// folder's lock and the mod's before the box shows, so another install from the same program folder, into another
// mod, goes through meanwhile instead of being turned away after its wait.

#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "Controls.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit3.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/ModalDialog.h"
#include "install/InstallTexts.h"
#include "support/CliProgram.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/ModFolder.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

class RefusalBoxTest : public ProgramWindows {};

TEST_F(RefusalBoxTest, AnotherInstallGoesThroughWhileARefusalBoxIsOpen) {
    const std::string package = (fs::path(Library()) / "a.morvex").string();
    Package(UnitPackage()).Save(package);
    ModFiles holdsTheUnit;
    *holdsTheUnit.unitList += "type             Test Unit ; installed before\r\n";
    const ModFolder refusing(dir.Path() / "mods" / "EastWind", holdsTheUnit);
    const ModFolder other(dir.Path() / "mods" / "ME");
    WriteOptions(Library(), {{"East Wind", refusing.Text()}, {"ME", other.Text()}});
    Start();
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    list->setCurrentItem(list->topLevelItem(0));
    const FileTree before = ReadFileTree(refusing.Path());

    // The same program folder as the window's: the same program lock.
    const CliProgram cli(Program());
    CliResult meanwhile;
    bool ran = false;
    MessageBoxRecorder open([&](const MessageBoxRecord& box) {
        if (box.kind != MessageBoxKind::Error) return;
        ran = true;
        meanwhile = cli.Run({"install", package, "--mod", other.Text()});
    });
    ModalHook hook([](QDialog& dialog) {
        if (&dialog == Form3) Control<QPushButton>(*Form3, "BitBtn2")->click();
    });
    Control<QToolButton>(*Form1, "SpeedButton2")->click();

    ASSERT_TRUE(ran);
    EXPECT_EQ(meanwhile.status, 0) << meanwhile.err;
    EXPECT_NE(ReadBytes(other.File(kModUnitList)).find("Test Unit"), std::string::npos);
    ASSERT_EQ(open.Boxes().size(), 1u);
    EXPECT_EQ(open.Boxes().front().text, InstallText(installtext::kDuplicateBeforeType) + "Test Unit" +
                                             InstallText(installtext::kDuplicateAfterType));
    EXPECT_EQ(ReadFileTree(refusing.Path()), before);
}

}  // namespace
}  // namespace morvex::test
