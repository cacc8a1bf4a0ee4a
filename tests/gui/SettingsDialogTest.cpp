// The settings dialog as a desktop dialog: every way of closing it saves, a folder that is no mod is flagged and the
// same folder is refused, its trees open at the folders it holds, and the main window follows a new library folder
// and tells when it cannot find one.

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "Controls.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit2.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/DirectoryListBox.h"
#include "gui/widgets/ShellTreeView.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

// A folder with the three data files an install changes.
void MakeMod(const fs::path& folder) {
    fs::create_directories(folder / "data" / "text");
    for (const char* file : {"data/export_descr_unit.txt", "data/descr_model_battle.txt", "data/text/export_units.txt"})
        WriteBytes((folder / file).string(), "");
}

class SettingsDialogTest : public ProgramWindows {
protected:
    // Opens the settings from the toolbar; the answer runs in the open dialog.
    void OpenSettings(const std::function<void(TForm2&)>& answer) {
        ModalHook hook([&](QDialog& dialog) { answer(static_cast<TForm2&>(dialog)); });
        Control<QToolButton>(*Form1, "SpeedButton1")->click();
    }
    // Adds the folder as a mod with the name, as a user does in the open dialog.
    static void AddMod(TForm2& form, const fs::path& folder, const char* name) {
        Control<QLineEdit>(form, "Edit2")->setText(ToQString(folder.string()));
        Control<QLineEdit>(form, "Edit3")->setText(QString::fromUtf8(name));
        Control<QPushButton>(form, "Button2")->click();
    }
};

TEST_F(SettingsDialogTest, EveryWayOfClosingItSavesWhatItHolds) {
    WriteOptions(Library(), {});
    Start();
    const struct {
        const char* way;
        std::function<void(TForm2&)> close;
    } ways[] = {
        {"Закрыть", [](TForm2& form) { Control<QPushButton>(form, "Button1")->click(); }},
        {"the title bar's button", [](TForm2& form) { form.close(); }},
        {"Esc", [](TForm2& form) { PressKey(Control<QTreeWidget>(form, "ListView1"), Qt::Key_Escape); }},
    };
    int n = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const fs::path mod = dir.Path() / "mods" / std::to_string(++n);
        MakeMod(mod);
        bool closed = false;
        OpenSettings([&](TForm2& form) {
            AddMod(form, mod, "Мод");
            way.close(form);
            closed = !form.isVisible();
        });
        EXPECT_TRUE(closed);
        const std::string expected = (dir.Path() / "expected.ini").string();
        WriteOptionsFile(expected, Form2->LibraryFolder(), Form2->ModList());
        EXPECT_EQ(Form2->ModList().size(), static_cast<std::size_t>(n));
        EXPECT_EQ(ReadBytes(OptionsPath()), ReadBytes(expected));
    }
    EXPECT_TRUE(boxes->Boxes().empty());
}

// Closed another way than by its button, a save that fails keeps the dialog open as the button's does.
TEST_F(SettingsDialogTest, ASaveThatFailsOnEscKeepsTheDialogOpen) {
    WriteOptions(Library(), {});
    Start();
    fs::remove_all(Program());
    OpenSettings([](TForm2& form) {
        PressKey(Control<QTreeWidget>(form, "ListView1"), Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Invalid filename."}));
}

TEST_F(SettingsDialogTest, AFolderThatIsNoModIsFlaggedButKeptAndTheSameFolderIsRefused) {
    const fs::path mod = dir.Path() / "mods" / "EastWind";
    MakeMod(mod);
    const fs::path empty = dir.Path() / "mods" / "Empty";
    fs::create_directories(empty / "data");
    WriteBytes((empty / "data" / "descr_model_battle.txt").string(), "");
    WriteOptions(Library(), {{"East Wind", mod.string()}});
    Start();

    OpenSettings([&](TForm2& form) {
        AddMod(form, empty, "Пустой");
        // Another spelling of a listed folder is the same folder.
        AddMod(form, mod.string() + "/", "Снова");
        Control<QPushButton>(form, "Button1")->click();
    });
    EXPECT_EQ(Form2->ModList(), (std::vector<ModEntry>{{"East Wind", mod.string()}, {"Пустой", empty.string()}}));
    ASSERT_EQ(boxes->Boxes().size(), 2u);
    EXPECT_EQ(boxes->Boxes()[0].kind, MessageBoxKind::Information);
    EXPECT_EQ(BoxTexts()[0],
              "В папке " + empty.string() +
                  " нет файлов мода:\rdata\\export_descr_unit.txt\rdata\\text\\export_units.txt\r\rПапка "
                  "добавлена в список, но внедрить юнит в неё можно будет, только когда эти файлы в ней "
                  "появятся. Если папка выбрана по ошибке, удалите её из списка.");
    EXPECT_EQ(boxes->Boxes()[1].kind, MessageBoxKind::Error);
    EXPECT_EQ(BoxTexts()[1],
              "Папка " + mod.string() + "/ уже есть в списке: это мод \"East Wind\". Второй раз её добавить нельзя.");
}

TEST_F(SettingsDialogTest, TheTreesOpenAtTheLibraryFolderAndTheChosenMod) {
    SKIP_WHERE_THE_DESKTOP_CANNOT_BE_MOVED();
    const fs::path library = Desktop() / "units" / "library";
    const fs::path mod = Desktop() / "games" / "EastWind";
    fs::create_directories(library);
    MakeMod(mod);
    WriteOptions(library.string(), {{"East Wind", mod.string()}});
    Start();
    std::string libraryShown, modShown;
    QString libraryText;
    OpenSettings([&](TForm2& form) {
        libraryShown = Control<ShellTreeView>(form, "ShellTreeView1")->SelectedPath();
        libraryText = Control<QLineEdit>(form, "Edit1")->text();
        Control<QTreeWidget>(form, "ListView1")
            ->setCurrentItem(Control<QTreeWidget>(form, "ListView1")->topLevelItem(0));
        modShown = Control<ShellTreeView>(form, "ShellTreeView2")->SelectedPath();
    });
    EXPECT_TRUE(SameFolder(libraryShown, library.string()));
    EXPECT_EQ(libraryText, ToQString(library.string()));
    EXPECT_TRUE(SameFolder(modShown, mod.string()));
}

TEST_F(SettingsDialogTest, TheMainWindowFollowsANewLibraryFolder) {
    WriteOptions(Library(), {});
    Start();
    const fs::path other = dir.Path() / "other library";
    fs::create_directories(other);
    SavePackage(other / "unit.morvex");
    OpenSettings([&](TForm2& form) {
        Control<QLineEdit>(form, "Edit1")->setText(ToQString(other.string()));
        Control<QPushButton>(form, "Button1")->click();
    });
    EXPECT_TRUE(SameFolder(Control<DirectoryListBox>(*Form1, "DLB")->Directory(), other.string()));
    EXPECT_EQ(Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount(), 1);
}

TEST_F(SettingsDialogTest, AMissingLibraryFolderIsToldInTheStatusBarAndByTheLibraryButton) {
    const std::string missing = (dir.Path() / "no such library").string();
    WriteOptions(missing, {});
    Start();
    const QString told = QStringLiteral("Папка библиотеки юнитов ") + ToQString(missing) +
                         QStringLiteral(" не найдена. Укажите другую в опциях.");
    EXPECT_EQ(Control<QStatusBar>(*Form1, "StatusBar1")->currentMessage(), told);
    EXPECT_TRUE(Control<QToolButton>(*Form1, "SpeedButton3")->toolTip().endsWith(told));
    EXPECT_EQ(Control<QStatusBar>(*Form1, "StatusBar1")->accessibleDescription(), told);
    EXPECT_TRUE(boxes->Boxes().empty());

    OpenSettings([&](TForm2& form) {
        Control<QLineEdit>(form, "Edit1")->setText(ToQString(Library()));
        Control<QPushButton>(form, "Button1")->click();
    });
    EXPECT_TRUE(Control<QStatusBar>(*Form1, "StatusBar1")->currentMessage().isEmpty());
    EXPECT_FALSE(Control<QToolButton>(*Form1, "SpeedButton3")->toolTip().contains(told));
}

}  // namespace
}  // namespace morvex::test
