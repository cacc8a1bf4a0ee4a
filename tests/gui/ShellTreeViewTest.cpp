/*
 * Checks the desktop lookup and the folder tree against a temporary HOME, so that expected paths
 * can be written out in full. The fixture points HOME at the temporary folder before a test body
 * runs and restores it afterwards; the tests create folders there, build a tree and compare what
 * it reports. Folders have to be on disk before the tree reads them: Build() fills the top level,
 * and a folder below it is read when its node is expanded. Tests that click or measure rows show
 * the widget and process events first, because row rectangles need a view that has been laid out.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "GuiTest.h"
#include "gui/widgets/DesktopFolder.h"
#include "gui/widgets/ShellTreeView.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

namespace fs = std::filesystem;

// A home folder of the test's own, so the desktop and its folders are known. HOME is put back at the end.
class ShellTreeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied at once, because the pointer from getenv() may stop being valid when
        // the environment is changed on the next line.
        if (const char* old = std::getenv("HOME")) oldHome = old;
        qputenv("HOME", QByteArray::fromStdString(home.Text()));
    }
    void TearDown() override {
        if (oldHome) {
            qputenv("HOME", QByteArray::fromStdString(*oldHome));
        } else {
            qunsetenv("HOME");
        }
    }
    // Replaces the whole file at each call. The stream is a temporary, so the text is flushed and
    // the file closed when the statement ends, before a test asks for the desktop.
    void UserDirs(const std::string& text) {
        fs::create_directories(home.Path() / ".config");
        std::ofstream(home.Path() / ".config" / "user-dirs.dirs") << text;
    }

    // Empty when HOME was not set before the test, which is a different state from set to an empty
    // string; TearDown() needs the difference.
    std::optional<std::string> oldHome;
    // As a member it is destroyed after TearDown() has run, so HOME is put back before the folder
    // goes away.
    test::TempDir home;
};

TEST_F(ShellTreeViewTest, DesktopFolderComesFromUserDirsThenDesktopThenHome) {
    SKIP_WHERE_THE_DESKTOP_CANNOT_BE_MOVED();
    // With neither a user-dirs.dirs nor a Desktop folder, home itself is the answer. Each later
    // step adds one thing and asks again, so the result must not be remembered between calls.
    EXPECT_EQ(DesktopFolder(), home.Text());
    fs::create_directories(home.Path() / "Desktop");
    EXPECT_EQ(DesktopFolder(), home.File("Desktop"));
    // $HOME is written to the file literally and is expanded by the lookup. The folder it names is
    // not there yet, so the next check still expects Desktop; creating the folder is enough to
    // change the answer.
    UserDirs("XDG_DESKTOP_DIR=\"$HOME/Work table\"\n");
    EXPECT_EQ(DesktopFolder(), home.File("Desktop")) << "a named desktop that does not exist";
    fs::create_directories(home.Path() / "Work table");
    EXPECT_EQ(DesktopFolder(), home.File("Work table"));
}

TEST_F(ShellTreeViewTest, BuildSelectsTheDesktopAndSaysSo) {
    SKIP_WHERE_THE_DESKTOP_CANNOT_BE_MOVED();
    const std::string desktop = home.File("Desktop");
    // b is made before A, so the order expected below cannot come from the order of creation.
    for (const char* name : {"b", "A", ".hidden"}) fs::create_directories(fs::path(desktop) / name);
    std::ofstream(fs::path(desktop) / "file.txt") << "x";

    ShellTreeView tree;
    std::vector<std::string> paths;
    // Connected before Build(), because the selection that Build() makes has to be caught; exactly
    // one signal is expected from it.
    QObject::connect(&tree, &ShellTreeView::pathChanged, [&paths](const std::string& path) { paths.push_back(path); });
    tree.Build();
    EXPECT_EQ(paths, std::vector<std::string>{desktop});
    EXPECT_EQ(tree.SelectedPath(), desktop);

    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* top = tree.topLevelItem(0);
    EXPECT_TRUE(top->isExpanded());
    EXPECT_FALSE(tree.rootIsDecorated());
    std::vector<std::string> children;
    for (int i = 0; i < top->childCount(); ++i) children.push_back(ShellTreeView::PathOf(top->child(i)));
    // Home and "/" first, the desktop's own visible folders last and in order.
    ASSERT_GE(children.size(), 4u);
    EXPECT_EQ(children[0], home.Text());
    EXPECT_EQ(children[1], "/");
    // Counted back from the end, since the number of nodes between "/" and the desktop's folders
    // is left open. The size check above keeps end() - 2 in range.
    EXPECT_EQ(std::vector<std::string>(children.end() - 2, children.end()),
              (std::vector<std::string>{desktop + "/A", desktop + "/b"}));
}

TEST_F(ShellTreeViewTest, FoldersAreListedWhenFirstExpandedAndEitherClickSelects) {
    SKIP_WHERE_THE_DESKTOP_CANNOT_BE_MOVED();
    fs::create_directories(home.Path() / "Desktop" / "Mods" / "mod_one");
    fs::create_directories(home.Path() / "Desktop" / "Mods" / "mod_two");
    ShellTreeView tree;
    tree.Build();
    QTreeWidgetItem* top = tree.topLevelItem(0);
    // Mods is the only folder on this desktop, and the desktop's own folders come last, so it is
    // the last child.
    QTreeWidgetItem* mods = top->child(top->childCount() - 1);
    ASSERT_EQ(ShellTreeView::PathOf(mods), home.File("Desktop/Mods"));
    // Two folders already lie in Mods on disk, so a count of 0 shows that they are not read until
    // the node is expanded.
    EXPECT_EQ(mods->childCount(), 0);
    mods->setExpanded(true);
    ASSERT_EQ(mods->childCount(), 2);
    QTreeWidgetItem* modTwo = mods->child(1);
    // A folder without subfolders stays without children when expanded; no placeholder is left
    // under it.
    modTwo->setExpanded(true);
    EXPECT_EQ(modTwo->childCount(), 0);

    std::vector<std::string> paths;
    // Connected only now, so that the selection made by Build() is not in the list and the two
    // clicks alone are counted.
    QObject::connect(&tree, &ShellTreeView::pathChanged, [&paths](const std::string& path) { paths.push_back(path); });
    tree.resize(225, 400);
    tree.show();
    QApplication::processEvents();
    // The right click goes to the second folder and the left click to the first, so each changes
    // the selection and the order of the paths tells which click gave which.
    test::Click(tree.viewport(), tree.visualItemRect(modTwo).center(), Qt::RightButton);
    test::Click(tree.viewport(), tree.visualItemRect(mods->child(0)).center(), Qt::LeftButton);
    EXPECT_EQ(paths, (std::vector<std::string>{home.File("Desktop/Mods/mod_two"), home.File("Desktop/Mods/mod_one")}));
}

// Each node shows the style's icon for what it stands for, also after the style changes; every row is as high as
// the first.
TEST_F(ShellTreeViewTest, NodesShowTheStylesIconForTheirKind) {
    SKIP_WHERE_THE_DESKTOP_CANNOT_BE_MOVED();
    fs::create_directories(home.Path() / "Desktop" / "Mods");
    ShellTreeView tree;
    tree.Build();
    QTreeWidgetItem* top = tree.topLevelItem(0);
    // With three children, child(0), child(1) and the last one are different nodes.
    ASSERT_GE(top->childCount(), 3);
    const std::vector<std::pair<QTreeWidgetItem*, QStyle::StandardPixmap>> nodes = {
        {top, QStyle::SP_DesktopIcon},
        {top->child(0), QStyle::SP_DirHomeIcon},
        {top->child(1), QStyle::SP_DriveHDIcon},
        {top->child(top->childCount() - 1), QStyle::SP_DirIcon}};
    // QIcon has no comparison by content, so icons are compared as images of one fixed size.
    const auto drawn = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };

    // A style whose icons differ from any other's: each kind its own colour.
    class MarkedStyle : public QProxyStyle {
    public:
        QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
            QPixmap marked(16, 16);
            marked.fill(QColor(10 * static_cast<int>(icon), 200, 100));
            return icon == SP_DesktopIcon || icon == SP_DirHomeIcon || icon == SP_DriveHDIcon || icon == SP_DirIcon
                       ? QIcon(marked)
                       : QProxyStyle::standardIcon(icon, option, widget);
        }
    };
    MarkedStyle marked;
    // The tree's own style comes first, then the marked one. The nodes are not rebuilt in between,
    // so the second round passes only if existing nodes take their icons from the new style.
    for (QStyle* style : {tree.style(), static_cast<QStyle*>(&marked)}) {
        tree.setStyle(style);
        for (const auto& [node, icon] : nodes) {
            SCOPED_TRACE(ShellTreeView::PathOf(node));
            EXPECT_EQ(drawn(node->icon(0)), drawn(style->standardIcon(icon, nullptr, &tree)));
        }
    }

    tree.resize(225, 400);
    tree.show();
    QApplication::processEvents();
    for (const auto& [node, icon] : nodes) {
        EXPECT_EQ(tree.visualItemRect(node).height(), tree.visualItemRect(top).height());
        EXPECT_GE(tree.visualItemRect(node).height(), 16);
    }
    // setStyle() does not take ownership, and marked is destroyed before tree because it is
    // declared later; the tree must let go of it first.
    tree.setStyle(nullptr);
}

}  // namespace
}  // namespace morvex
