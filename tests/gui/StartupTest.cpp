// The program as it starts: the order of its windows and boxes, the settings dialog, the folder views and the
// toolbar's buttons.

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "Controls.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit2.h"
#include "gui/app/Unit4.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/DirectoryListBox.h"
#include "gui/widgets/FileListBox.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const std::string& ansi) {
    return std::string(ansi);
}

TEST_F(ProgramWindowsTest, WithoutOptionsFileReportsItThenOpensAtTheDesktop) {
    SKIP_WHERE_THE_DESKTOP_CANNOT_BE_MOVED();
    SavePackage(Desktop() / "on-desktop.morvex");
    Start();
    ASSERT_FALSE(boxes->Boxes().empty());
    EXPECT_EQ(boxes->Boxes().front().kind, MessageBoxKind::Failure);
    EXPECT_EQ(boxes->Boxes().front().caption, ApplicationTitle(ExecutablePath()));
    EXPECT_EQ(BoxTexts().front(), "File not found.");
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(modals->Shown(), (std::vector<QString>{QStringLiteral("Form4")}));
    EXPECT_EQ(Form2->LibraryFolder(), Desktop().string());
    EXPECT_TRUE(Form2->ModList().empty());
    EXPECT_EQ(Control<DirectoryListBox>(*Form1, "DLB")->Directory(), Desktop().string());
    EXPECT_EQ(fs::current_path(), Desktop());
    EXPECT_EQ(Control<FileListBox>(*Form1, "FileL")->Items(), (std::vector<std::string>{"on-desktop.morvex"}));
}

TEST_F(ProgramWindowsTest, StartsAtTheLibraryFolderWithoutABox) {
    WriteOptions(Library(), {{"Mod one", Library()}});
    Start();
    EXPECT_TRUE(boxes->Boxes().empty());
    EXPECT_EQ(Control<DirectoryListBox>(*Form1, "DLB")->Directory(), Library());
    EXPECT_EQ(modals->Shown(), (std::vector<QString>{QStringLiteral("Form4")}));
}

// Every toolbar button shows a glyph and no caption: assistive technology must still have a name for each.
TEST_F(ProgramWindowsTest, EveryToolbarButtonHasANameForAssistiveTechnology) {
    Start();
    for (QToolButton* button :
         {Control<QToolButton>(*Form1, "SpeedButton1"), Control<QToolButton>(*Form1, "SpeedButton2"),
          Control<QToolButton>(*Form1, "SpeedButton3"), Control<QToolButton>(*Form1, "SpeedButton4"),
          Control<QToolButton>(*Form1, "SpeedButton5"), Control<QToolButton>(*Form1, "SpeedButton6")}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Control<QToolButton>(*Form1, "SpeedButton2"))->text(QAccessible::Name),
        QStringLiteral("Внедрить юнит"));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Control<QToolButton>(*Form1, "SpeedButton5"))->text(QAccessible::Name),
        QStringLiteral("О программе"));
}

TEST_F(ProgramWindowsTest, AMissingLibraryFolderIsSilentAndLeavesTheWorkingFolder) {
    WriteOptions((dir.Path() / "gone").string(), {});
    fs::current_path(Desktop());
    SavePackage(Desktop() / "here.morvex");
    Start();
    EXPECT_TRUE(boxes->Boxes().empty());
    EXPECT_EQ(Control<DirectoryListBox>(*Form1, "DLB")->Directory(), Desktop().string());
    EXPECT_EQ(Control<FileListBox>(*Form1, "FileL")->Items(), (std::vector<std::string>{"here.morvex"}));
}

TEST_F(ProgramWindowsTest, SettingsSavedByCloseComeBackAtTheNextStart) {
    WriteOptions(Library(), {});
    Start();
    const std::string cyrillicName = std::string("Рим: Тотальная война ");
    {
        ModalHook answer([&](QDialog& dialog) {
            auto& form = static_cast<TForm2&>(dialog);
            Control<QLineEdit>(form, "Edit1")->setText(QStringLiteral("D:\\RTW units"));
            Control<QLineEdit>(form, "Edit2")->setText(ToQString(Library()));
            Control<QLineEdit>(form, "Edit3")->setText(ToQString(cyrillicName));
            Control<QPushButton>(form, "Button2")->click();
            Control<QLineEdit>(form, "Edit3")->setText(QString());
            Control<QLineEdit>(form, "Edit2")->setText(ToQString(Desktop().string()));
            Control<QPushButton>(form, "Button2")->click();
            Control<QPushButton>(form, "Button1")->click();
        });
        Control<QToolButton>(*Form1, "SpeedButton1")->click();
        EXPECT_EQ(answer.Shown(), (std::vector<QString>{QStringLiteral("Form2")}));
        EXPECT_FALSE(Form2->isVisible());
    }

    Restart();
    EXPECT_EQ(Form2->LibraryFolder(), "D:\\RTW units");
    EXPECT_EQ(Form2->ModList(), (std::vector<ModEntry>{{cyrillicName, Library()}, {"", Desktop().string()}}));
}

TEST_F(ProgramWindowsTest, AddingAMissingFolderShowsAnErrorAndTheBinRemovesTheSelectedRow) {
    WriteOptions(Library(), {{"a", "A"}, {"b", "B"}});
    Start();
    Control<QLineEdit>(*Form2, "Edit2")->setText(QString());
    Control<QPushButton>(*Form2, "Button2")->click();
    ASSERT_EQ(boxes->Boxes().size(), 1u);
    EXPECT_EQ(boxes->Boxes()[0].kind, MessageBoxKind::Error);
    EXPECT_EQ(BoxTexts()[0], "Папка не существует. Задайте правильный путь.");
    EXPECT_EQ(Form2->ModList().size(), 2u);

    Control<QTreeWidget>(*Form2, "ListView1")->clearSelection();
    Control<QPushButton>(*Form2, "BitBtn1")->click();
    EXPECT_EQ(Form2->ModList().size(), 2u);
    Control<QTreeWidget>(*Form2, "ListView1")->topLevelItem(0)->setSelected(true);
    Control<QTreeWidget>(*Form2, "ListView1")
        ->setCurrentItem(Control<QTreeWidget>(*Form2, "ListView1")->topLevelItem(0));
    Control<QPushButton>(*Form2, "BitBtn1")->click();
    EXPECT_EQ(Form2->ModList(), (std::vector<ModEntry>{{"b", "B"}}));
}

TEST_F(ProgramWindowsTest, AFailedSaveShowsTheFailureAndKeepsTheDialogOpen) {
    WriteOptions(Library(), {});
    Start();
    fs::remove_all(Program());
    ModalHook answer([&](QDialog& dialog) {
        Control<QPushButton>(dialog, "Button1")->click();
        EXPECT_TRUE(dialog.isVisible());
    });
    Control<QToolButton>(*Form1, "SpeedButton1")->click();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Invalid filename."}));
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(ProgramWindowsTest, TheLibraryButtonRereadsOnlyWhenTheFolderChanges) {
    WriteOptions(Library(), {});
    Start();
    int reads = 0;
    QObject::connect(Control<FileListBox>(*Form1, "FileL"), &FileListBox::changed, [&reads] { ++reads; });
    SavePackage(fs::path(Library()) / "new.morvex");

    std::string upper = Library();
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Control<QLineEdit>(*Form2, "Edit1")->setText(ToQString(upper));
    Control<QToolButton>(*Form1, "SpeedButton3")->click();
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(Control<FileListBox>(*Form1, "FileL")->Items().empty());

    Form1->NavigateFolderViews(Desktop().string());
    Control<QToolButton>(*Form1, "SpeedButton3")->click();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(Control<FileListBox>(*Form1, "FileL")->Items(), (std::vector<std::string>{"new.morvex"}));
    EXPECT_TRUE(test::SameFolder(Control<DirectoryListBox>(*Form1, "DLB")->Directory(), Library()));
}

TEST_F(ProgramWindowsTest, RestoreButtonFollowsTheBackupLogAtEachRepaint) {
    WriteOptions(Library(), {});
    Start();
    Form1->repaint();
    EXPECT_FALSE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled());
    fs::create_directories(Program() / "Backup");
    std::ofstream(Program() / "Backup" / "backup.info") << "log";
    EXPECT_FALSE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled());
    Form1->repaint();
    EXPECT_TRUE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled());

    Control<QToolButton>(*Form1, "SpeedButton4")->click();
    ASSERT_EQ(boxes->Boxes().size(), 1u);
    EXPECT_EQ(boxes->Boxes()[0].kind, MessageBoxKind::Information);
    // With no journal there is nothing to put back; the folder is written with the system's delimiter.
    EXPECT_EQ(Utf8(boxes->Boxes()[0].text), "Сохраненные файлы находятся в папке " + (Program() / "Backup").string() +
                                                "\r\rВернуть мод автоматически нечего: последняя установка уже "
                                                "отменена, или её сделала прежняя версия программы, не писавшая "
                                                "журнал.");
}

TEST_F(ProgramWindowsTest, TheProgramAtTheRootKeepsItsDelimiter) {
    TForm1 atRoot("/MorvexUnitBrowser");
    atRoot.FormCreate();
    EXPECT_EQ(atRoot.ProgramFolder(), "/");
    atRoot.SpeedButton4Click();
    ASSERT_EQ(boxes->Boxes().size(), 1u);
    const std::string expected = "Сохраненные файлы находятся в папке /Backup\r\r";
    EXPECT_EQ(Utf8(boxes->Boxes()[0].text).substr(0, expected.size()), expected);
}

TEST_F(ProgramWindowsTest, TheInstallButtonNeedsAUnitThenAMod) {
    SavePackage(fs::path(Library()) / "unit.morvex");
    WriteOptions(Library(), {});
    Start();
    Control<QToolButton>(*Form1, "SpeedButton2")->click();
    Control<QTreeWidget>(*Form1, "LV1")->topLevelItem(0)->setSelected(true);
    Control<QToolButton>(*Form1, "SpeedButton2")->click();
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Юнит не выбран.", "Моды для внедрения не заданы. Необходима настройка."}));
    EXPECT_EQ(boxes->Boxes()[0].kind, MessageBoxKind::Error);
}

TEST_F(ProgramWindowsTest, TheAboutButtonShowsTheAboutBoxEachTime) {
    WriteOptions(Library(), {});
    Start();
    Control<QToolButton>(*Form1, "SpeedButton5")->click();
    Control<QToolButton>(*Form1, "SpeedButton5")->click();
    EXPECT_EQ(modals->Shown(),
              (std::vector<QString>{QStringLiteral("Form4"), QStringLiteral("Form4"), QStringLiteral("Form4")}));
}

}  // namespace
}  // namespace morvex::test
