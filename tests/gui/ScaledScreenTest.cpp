// Windows that fit small screens. At 200 % display scaling on a 1366 x 768 screen every window opens inside the
// screen, frame and all, with every button reachable: on the screen, or in the scrolling view of a window laid out
// larger than the screen (run by the test "gui_tests_at_200_percent" on such a screen; skipped elsewhere). And the main
// window can be made narrower than its status bar's notice.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "Controls.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit3.h"

namespace morvex::test {
namespace {

class ScaledScreenTest : public ProgramWindows {
protected:
    void SetUp() override {
        if (qgetenv("QT_SCALE_FACTOR") != "2") GTEST_SKIP() << "runs at QT_SCALE_FACTOR=2 only";
    }

    // The window's frame lies inside its screen's available area, and each of its buttons can be reached.
    static void ExpectInsideTheScreen(QWidget& window) {
        SCOPED_TRACE(window.objectName().toStdString());
        const QRect available = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << "frame " << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height() << " on "
            << available.width() << " x " << available.height();
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window)) continue;
            const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
            const bool scrolls = window.findChild<QScrollArea*>(QStringLiteral("ScreenFitArea")) != nullptr;
            EXPECT_TRUE(window.rect().contains(at) || scrolls) << button->objectName().toStdString();
        }
    }

    // Shows a dialog from the toolbar and looks at it while it is open.
    static void LookAtDialog(QToolButton* button) {
        ModalHook look([](QDialog& dialog) { ExpectInsideTheScreen(dialog); });
        button->click();
        EXPECT_EQ(look.Shown().size(), 1u);
    }
};

TEST_F(ScaledScreenTest, EveryWindowOpensInsideTheScreen) {
    WriteOptions(Library(), {});
    ModalHook aboutAtStart([](QDialog& dialog) { ExpectInsideTheScreen(dialog); });
    Start();
    ASSERT_EQ(QApplication::primaryScreen()->size(), QSize(683, 384));
    ExpectInsideTheScreen(*Form1);
    LookAtDialog(Control<QToolButton>(*Form1, "SpeedButton1"));  // settings
    LookAtDialog(Control<QToolButton>(*Form1, "SpeedButton5"));  // About
    LookAtDialog(Control<QToolButton>(*Form1, "SpeedButton6"));  // history
    Form3->show();
    ExpectInsideTheScreen(*Form3);
    Form3->hide();
}

}  // namespace
}  // namespace morvex::test

namespace morvex::test {
namespace {

// A small screen at 200 % is narrower than the status bar's 600 px notice and the address beside it: the notice gives
// way, and the tabs stay reachable.
TEST_F(ProgramWindowsTest, TheMainWindowCanBeMadeNarrowerThanItsStatusNotice) {
    WriteOptions(Library(), {});
    Start();
    Form1->resize(600, 420);
    QApplication::processEvents();
    EXPECT_EQ(Form1->width(), 600);
    const auto* notice = Form1->findChild<QLabel*>(QStringLiteral("StatusBarPanel1"));
    const auto* site = Form1->findChild<QLabel*>(QStringLiteral("StatusBarPanel2"));
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(site, nullptr);
    EXPECT_LT(notice->width(), 600);
    EXPECT_EQ(site->mapTo(Form1, QPoint(site->width() - 1, 0)).x(), 599);
    const QTabBar* tabs = Control<QTabWidget>(*Form1, "PageControl1")->tabBar();
    EXPECT_TRUE(tabs->usesScrollButtons() || tabs->width() >= tabs->sizeHint().width());
}

}  // namespace
}  // namespace morvex::test
