#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "GuiTest.h"
#include "gui/widgets/DirectoryListBox.h"
#include "gui/widgets/DriveComboBox.h"
#include "gui/widgets/FileListBox.h"
#include "platform/CodePage.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

void Touch(const fs::path& path) {
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a view reads the folder.
    std::ofstream(path) << "x";
}

// A file named by a program text, as the views name it: its name in the ANSI code page.
void TouchAnsi(const std::string& path) {
    FileWriteStream(path).WriteBuffer("x", 1);
}

// The folder views of the main window on a temp folder: the drive selector, the directory list and the hidden
// file list, bound as the window binds them, counting their change events. The process's current folder is put
// back at the end.
class FolderViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the views are made: they start at the current folder, and the tests expect
        // that to be the temp folder.
        ASSERT_TRUE(SetCurrentDir(root.Text()));
        dlb = std::make_unique<DirectoryListBox>();
        fileL = std::make_unique<FileListBox>();
        drives = std::make_unique<DriveComboBox>();
        dlb->SetFileListBox(fileL.get());
        drives->SetDirectoryListBox(dlb.get());
        // Connected after the views are bound, so signals raised while they are set up do not
        // count and each test starts from zero.
        QObject::connect(fileL.get(), &FileListBox::changed, [this] { ++fileLChanges; });
        QObject::connect(dlb.get(), &DirectoryListBox::changed, [this] { ++dlbChanges; });
    }
    // Runs before the members are destroyed, so the process has left the temp folder by the time
    // TempDir goes; Windows does not remove a folder that is some process's current one.
    void TearDown() override { SetCurrentDir(workingFolder); }

    std::string Folder(const std::string& name) {
        fs::create_directories(root.Path() / name);
        return root.File(name);
    }
    // Where the views stand, as each of them and the process see it.
    void ExpectAt(const std::string& folder) {
        // Compared as folders, not as texts, since a test may enter a folder by another spelling,
        // such as one with a trailing delimiter.
        EXPECT_TRUE(test::SameFolder(dlb->Directory(), folder));
        EXPECT_TRUE(test::SameFolder(GetCurrentDir(), folder));
    }

    // Initialised when the fixture is constructed, before SetUp changes the current folder; read
    // any later, it would hold the temp folder.
    const std::string workingFolder = GetCurrentDir();
    test::TempDir root;
    std::unique_ptr<DirectoryListBox> dlb;
    std::unique_ptr<FileListBox> fileL;
    std::unique_ptr<DriveComboBox> drives;
    int fileLChanges = 0;
    int dlbChanges = 0;
};

TEST_F(FolderViewsTest, StartAtTheWorkingFolderWithNothingRead) {
    ExpectAt(root.Text());
    EXPECT_EQ(fileL->Directory(), root.Text());
    EXPECT_EQ(fileL->count(), 0);
    EXPECT_EQ(fileL->Mask(), "*.morvex");
    EXPECT_TRUE(fileL->isHidden());
}

TEST_F(FolderViewsTest, MoveEntersTheFolderAndRereadsTheFileListOnce) {
    const std::string library = Folder("Library");
    Touch(fs::path(library) / "unit.morvex");
    EXPECT_TRUE(dlb->SetDirectory(library));
    ExpectAt(library);
    EXPECT_EQ(fileL->Directory(), library);
    EXPECT_EQ(fileL->Items(), Names{"unit.morvex"});
    EXPECT_EQ(fileLChanges, 1);
    EXPECT_EQ(dlbChanges, 1);
}

TEST_F(FolderViewsTest, PathsThatChangeNothing) {
    const std::string library = Folder("Library");
    ASSERT_TRUE(dlb->SetDirectory(library));
    // Created after the list was read: the count stays 0 unless something rereads, when it would
    // become 1.
    Touch(fs::path(library) / "added later.morvex");
    fileLChanges = dlbChanges = 0;

    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"empty path", ""},
        {"the same folder in other letter case", root.Text() + "/LIBRARY"},
        {"the same folder spelt with a trailing delimiter", library + "/"},
        {"the same folder through a relative path", "."},
        {"a folder that does not exist", root.File("missing")},
        {"a file, not a folder", root.File("Library/added later.morvex")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(dlb->SetDirectory(c.path));
        ExpectAt(library);
        EXPECT_EQ(fileL->count(), 0) << "the file list was read again";
        EXPECT_EQ(fileLChanges, 0);
        EXPECT_EQ(dlbChanges, 0);
    }
}

TEST_F(FolderViewsTest, NavigatingAwayAndBackRereads) {
    const std::string library = Folder("Library");
    const std::string other = Folder("Other");
    ASSERT_TRUE(dlb->SetDirectory(library));
    Touch(fs::path(library) / "new.morvex");
    ASSERT_TRUE(dlb->SetDirectory(other));
    ASSERT_TRUE(dlb->SetDirectory(library));
    EXPECT_EQ(fileL->Items(), Names{"new.morvex"});
    // One read for each move: Library, Other, then Library again.
    EXPECT_EQ(fileLChanges, 3);
}

TEST_F(FolderViewsTest, StartUpReadsTheFileListOnceWhetherOrNotTheLibraryCanBeEntered) {
    Touch(root.Path() / "here.morvex");
    for (const std::string& library : {std::string(), root.File("missing"), root.Text()}) {
        fileLChanges = 0;
        // False means either that the folder could not be entered or that the list already stands
        // there, so the caller rereads itself. After true the move has already read the list, and
        // a second read would make the count 2.
        if (!dlb->SetDirectory(library)) fileL->Reread();
        EXPECT_EQ(fileLChanges, 1) << library;
        EXPECT_EQ(fileL->Items(), Names{"here.morvex"});
        ExpectAt(root.Text());
    }
}

TEST_F(FolderViewsTest, FileListHoldsThePlainVisibleFilesThatMatchTheMaskSortedWithoutRegardToCase) {
    const std::string folder = Folder("Mixed");
    for (const char* name :
         {"c.morvex", "A.MORVEX", "b.Morvex", ".hidden.morvex", "notes.txt", "x.morvex.bak", "morvex", "Юнит.morvex"}) {
        TouchAnsi(JoinPath(folder, name));
    }
    fs::create_directories(fs::path(folder) / "folder.morvex");
    ASSERT_TRUE(dlb->SetDirectory(folder));
    EXPECT_EQ(fileL->Items(), (Names{"A.MORVEX", "b.Morvex", "c.morvex", "Юнит.morvex"}));
    EXPECT_EQ(fileL->item(0)->text(), QStringLiteral("A.MORVEX"));
}

TEST_F(FolderViewsTest, FileListOfAFolderThatCannotBeReadIsEmptyAndStillChanges) {
    // Set on the file list directly, because the directory list refuses a missing folder and would
    // never pass it on.
    fileL->SetDirectory(root.File("missing"));
    EXPECT_EQ(fileL->count(), 0);
    EXPECT_EQ(fileLChanges, 1);
}

TEST_F(FolderViewsTest, DirectoryListShowsOpenFoldersThenVisibleSubfoldersSortedWithoutRegardToCase) {
    const std::string current = Folder("Lib");
    for (const char* name : {"c", "A", "b", ".hidden"}) fs::create_directories(fs::path(current) / name);
    Touch(fs::path(current) / "file.morvex");
    ASSERT_TRUE(dlb->SetDirectory(current));

    const std::vector<std::string> entries = dlb->EntryPaths();
    const int open = dlb->OpenFolderCount();
    ASSERT_GE(open, 2);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(open) + 3);
    EXPECT_EQ(entries.front(), SplitPath(current).root);
    EXPECT_EQ(entries[open - 1], current);
    EXPECT_EQ(entries[open - 2], root.Text());
    EXPECT_EQ(Names(entries.begin() + open, entries.end()),
              (Names{JoinPath(current, "A"), JoinPath(current, "b"), JoinPath(current, "c")}));
    EXPECT_EQ(dlb->item(open - 1)->text(), QStringLiteral("Lib"));
    EXPECT_EQ(dlb->currentRow(), open - 1);
    EXPECT_EQ(dlb->sizeHintForRow(0), DirectoryListBox::kItemHeight);
}

TEST_F(FolderViewsTest, EnterAndDoubleClickEnterAnEntry) {
    const std::string current = Folder("Lib");
    fs::create_directories(fs::path(current) / "Sub");
    ASSERT_TRUE(dlb->SetDirectory(current));

    // Open folders take rows 0 to OpenFolderCount() - 1, so the count itself is the row of the
    // first subfolder.
    dlb->setCurrentRow(dlb->OpenFolderCount());  // the subfolder
    test::PressKey(dlb.get(), Qt::Key_Return);
    ExpectAt(JoinPath(current, "Sub"));
    EXPECT_EQ(fileLChanges, 2);

    dlb->resize(249, 400);
    dlb->show();
    QApplication::processEvents();
    // The list now ends its open folders with Lib and Sub: Sub is at count - 1 and its parent Lib
    // at count - 2.
    const int parentRow = dlb->OpenFolderCount() - 2;
    test::DoubleClick(dlb->viewport(), dlb->visualItemRect(dlb->item(parentRow)).center());
    ExpectAt(current);
    EXPECT_EQ(fileLChanges, 3);
}

TEST_F(FolderViewsTest, ChoosingADriveGoesToTheFolderLastShownOnIt) {
    const std::string driveC = Folder("C");
    const std::string driveD = Folder("D");
    const std::string deep = Folder(JoinPath("D", "deep"));
    // Plain folders stand in for drives. Paths under C and D also lie under "/", so the selector
    // has to prefer the more specific entry.
    drives->SetDrives({"/", driveC, driveD});
    EXPECT_EQ(drives->Drive(), "/");

    drives->ChooseDrive(2);
    ExpectAt(driveD);
    EXPECT_EQ(drives->Drive(), driveD);
    ASSERT_TRUE(dlb->SetDirectory(deep));
    EXPECT_EQ(drives->currentIndex(), 2);

    drives->ChooseDrive(1);
    ExpectAt(driveC);
    EXPECT_EQ(drives->currentIndex(), 1);
    drives->ChooseDrive(2);
    ExpectAt(deep);

    // The list moving onto another drive switches the selector to it.
    ASSERT_TRUE(dlb->SetDirectory(driveC + "/"));
    EXPECT_EQ(drives->currentIndex(), 1);

    // A folder remembered on a drive that has gone falls back to the drive's root.
    fs::remove(deep);
    // The folder remembered for D is still deep, left when the list moved to C. That move also
    // took the process out of deep before it was removed.
    drives->ChooseDrive(2);
    ExpectAt(driveD);
}

TEST_F(FolderViewsTest, ChoosingADriveThatCannotBeEnteredChangesNothing) {
    const std::string driveC = Folder("C");
    drives->SetDrives({"/", driveC, root.File("gone")});
    ASSERT_TRUE(dlb->SetDirectory(driveC));
    fileLChanges = 0;
    // Puts the selector on the missing drive first, so the check below shows that ChooseDrive sets
    // it back to 1.
    drives->setCurrentIndex(2);
    drives->ChooseDrive(2);
    ExpectAt(driveC);
    EXPECT_EQ(drives->currentIndex(), 1);
    EXPECT_EQ(fileLChanges, 0);
}

}  // namespace
}  // namespace morvex
