// The package list as it follows the world outside the window: a package named on the command line or dropped on the
// window is opened as a click would open it, files added to the shown folder appear without a click, and the filter
// keeps the rows that match.

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>
#include <QTreeWidget>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Controls.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/widgets/FileListBox.h"
#include "gui/widgets/TextBlockMemo.h"
#include "platform/CodePage.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

PackageContent Titled(const char* title, const std::string& type, const std::string& faction) {
    PackageContent content;
    content.cardSets.clear();
    content.unitTitle = title;
    content.unitEntryLines = {"type             " + type, "dictionary       x"};
    content.textures = {{faction, ToBytes("TEXTURE")}};
    return content;
}

std::vector<std::string> ShownRows() {
    std::vector<std::string> rows;
    for (int i = 0; i < Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = Control<QTreeWidget>(*Form1, "LV1")->topLevelItem(i);
        if (!row->isHidden()) rows.push_back(row->text(0).toStdString());
    }
    return rows;
}

std::string SelectedRow() {
    const QList<QTreeWidgetItem*> selected = Control<QTreeWidget>(*Form1, "LV1")->selectedItems();
    return selected.isEmpty() ? std::string() : selected.front()->text(0).toStdString();
}

class LibraryKeepsUpTest : public ProgramWindows {
protected:
    fs::path Elsewhere() const {
        const fs::path folder = dir.Path() / "elsewhere";
        fs::create_directories(folder);
        return folder;
    }
};

TEST_F(LibraryKeepsUpTest, APackageOnTheCommandLineIsOpenedInItsFolder) {
    SavePackage(fs::path(Library()) / "a.morvex");
    SavePackage(Elsewhere() / "b.morvex");
    SavePackage(Elsewhere() / "c.morvex", Titled("Велиты", "roman velites", "romans_julii"));
    WriteOptions(Library(), {});
    Start({QStringLiteral("MorvexUnitBrowser"), QString::fromStdString((Elsewhere() / "c.morvex").string())});
    EXPECT_TRUE(SameFolder(Control<FileListBox>(*Form1, "FileL")->Directory(), Elsewhere().string()));
    EXPECT_EQ(SelectedRow(), "c.morvex");
    EXPECT_EQ(Control<QLabel>(*Form1, "Label1")->text().toStdString(), "Велиты");
    EXPECT_TRUE(boxes->Boxes().empty());
}

TEST_F(LibraryKeepsUpTest, APathThatIsNoPackageGetsABoxNamingIt) {
    WriteOptions(Library(), {});
    const std::string notes = (Elsewhere() / "notes.txt").string();
    std::ofstream(notes) << "not a package";
    for (const std::string& path : {notes, (Elsewhere() / "gone.morvex").string()}) {
        SCOPED_TRACE(path);
        boxes->Clear();
        Start({QStringLiteral("MorvexUnitBrowser"), QString::fromStdString(path)});
        ASSERT_EQ(BoxTexts().size(), 1u);
        EXPECT_NE(BoxTexts().front().find(path), std::string::npos) << BoxTexts().front();
        EXPECT_EQ(boxes->Boxes().front().kind, MessageBoxKind::Error);
        DestroyWindows();
    }
    Start();
}

TEST_F(LibraryKeepsUpTest, APackageDroppedOnTheListIsOpened) {
    SavePackage(fs::path(Library()) / "a.morvex");
    SavePackage(Elsewhere() / "b.morvex", Titled("Гастаты", "roman hastati", "gauls"));
    WriteOptions(Library(), {});
    Start();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString((Elsewhere() / "b.morvex").string()))});
    QWidget* target = Control<QTreeWidget>(*Form1, "LV1")->viewport();
    const QPointF at = QPointF(target->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(SameFolder(Control<FileListBox>(*Form1, "FileL")->Directory(), Elsewhere().string()));
    EXPECT_EQ(SelectedRow(), "b.morvex");
    EXPECT_EQ(Control<QLabel>(*Form1, "Label1")->text().toStdString(), "Гастаты");
}

// The system tells of the new file; the list reads its folder again once the burst of changes is over, and the row
// selected stays selected with the details as the user left them.
TEST_F(LibraryKeepsUpTest, AFileAddedToTheShownFolderAppearsWithoutAClick) {
    SavePackage(fs::path(Library()) / "a.morvex");
    WriteOptions(Library(), {});
    Start();
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    list->setCurrentItem(list->topLevelItem(0));
    Control<TextBlockMemo>(*Form1, "Memo2")->SetText("edited by the user");
    int reads = 0;
    QObject::connect(Control<FileListBox>(*Form1, "FileL"), &FileListBox::changed, [&reads] { ++reads; });
    for (const char* name : {"b.morvex", "c.morvex", "d.morvex"}) SavePackage(fs::path(Library()) / name);
    EXPECT_TRUE(WaitFor([] { return Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount() == 4; }, 5000));
    EXPECT_EQ(reads, 1) << "one rescan for the burst";
    EXPECT_EQ(SelectedRow(), "a.morvex");
    EXPECT_EQ(Control<TextBlockMemo>(*Form1, "Memo2")->Text(), "edited by the user");
    fs::remove(fs::path(Library()) / "c.morvex");
    EXPECT_TRUE(WaitFor([] { return Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount() == 3; }, 5000));
}

TEST_F(LibraryKeepsUpTest, TheFilterKeepsTheRowsWhoseNameTitleTypeOrFactionsMatch) {
    const fs::path lib = Library();
    SavePackage(lib / "archers_001.morvex", Titled("Лучники", "greek archers", "greek_cities"));
    SavePackage(lib / "hastati.morvex", Titled("Гастаты", "roman hastati", "romans_julii"));
    SavePackage(lib / "velites.morvex", Titled("Велиты", "roman velites", "romans_brutii"));
    WriteOptions(lib.string(), {});
    Start();
    QLineEdit* filter = Form1->findChild<QLineEdit*>(QStringLiteral("FilterEdit"));
    ASSERT_NE(filter, nullptr);
    struct Case {
        const char* text;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"ARCHERS_0", {"archers_001.morvex"}},            // the file name, letter case aside
        {"гастаты", {"hastati.morvex"}},                  // the title
        {"Roman", {"hastati.morvex", "velites.morvex"}},  // the unit type
        {"brutii", {"velites.morvex"}},                   // a faction
        {"nothing like it", {}},
        {"", {"archers_001.morvex", "hastati.morvex", "velites.morvex"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        filter->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(ShownRows(), c.rows);
    }
    // Ctrl+F goes to the field, Esc clears it.
    auto* find = Form1->findChild<QShortcut*>(QStringLiteral("FindShortcut"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->key(), QKeySequence(QKeySequence::Find));
    // A window becomes active when the display says so: under Wine, with every test of the run at once, that has
    // taken more than two seconds.
    Form1->activateWindow();
    WaitFor([] { return Form1->isActiveWindow(); }, 10000);
    Control<QTreeWidget>(*Form1, "LV1")->setFocus();
    emit find->activated();
    EXPECT_TRUE(WaitFor([filter] { return filter->hasFocus(); }, 5000));
    filter->setText(QStringLiteral("velites"));
    EXPECT_EQ(ShownRows(), std::vector<std::string>{"velites.morvex"});
    PressKey(filter, Qt::Key_Escape);
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(ShownRows().size(), 3u);
}

}  // namespace
}  // namespace morvex::test
