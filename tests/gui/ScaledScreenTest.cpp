// At 200 % display scaling on a 1366 x 768 screen every window opens inside the screen, frame and all, with every
// button reachable: on the screen, or in the scrolling view of a window laid out larger than the screen. Run by the
// test "gui_tests_at_200_percent" on such a screen; elsewhere these tests are skipped.

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <functional>

#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit3.h"
#include "ui_Unit1.h"

namespace morvex::test {
namespace {

class ScaledScreen : public ProgramWindows {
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

TEST_F(ScaledScreen, EveryWindowOpensInsideTheScreen) {
    WriteOptions(Library(), {});
    ModalHook aboutAtStart([](QDialog& dialog) { ExpectInsideTheScreen(dialog); });
    Start();
    ASSERT_EQ(QApplication::primaryScreen()->size(), QSize(683, 384));
    ExpectInsideTheScreen(*Form1);
    LookAtDialog(Form1->ui->SpeedButton1);  // settings
    LookAtDialog(Form1->ui->SpeedButton5);  // About
    LookAtDialog(Form1->ui->SpeedButton6);  // history
    Form3->show();
    ExpectInsideTheScreen(*Form3);
    Form3->hide();
}

}  // namespace
}  // namespace morvex::test
