// The main window at its start size and at a larger one: the toolbar's bands span it and the About button keeps to
// its right edge, the status bar's last panel ends at that edge, the settings dialog opens centred on the screen
// whatever the main window's size, and a package name longer than its column is elided; in Russian and in English,
// whose texts are longer in places.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

#include "Controls.h"
#include "EnglishInterface.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"

namespace morvex::test {
namespace {

// The start size, and the window maximised on a 1280 x 900 screen.
const QSize kStartSize(812, 576);
const QSize kMaximised(1280, 846);

enum class Language { Russian, English };

class WindowSizesTest : public ProgramWindows, public testing::WithParamInterface<std::tuple<QSize, Language>> {
protected:
    // Starts the program on the library, in the language under test, and brings the main window to the size under
    // test.
    void StartAtSize() {
        if (std::get<Language>(GetParam()) == Language::English)
            english_ = std::make_unique<EnglishInterface>(Program());
        WriteOptions(Library(), {});
        Start();
        Form1->resize(Size());
        QApplication::processEvents();
        ASSERT_EQ(Form1->size(), Size());
        if (english_ != nullptr) {
            ASSERT_TRUE(StatusNotice().contains(QStringLiteral("The Morvex Units team")));
        }
    }

    static QString StatusNotice() { return Form1->findChild<QLabel*>(QStringLiteral("StatusBarPanel1"))->text(); }

    // The control's rectangle in the main window's coordinates.
    static QRect InWindow(const QWidget* control) { return {control->mapTo(Form1, QPoint(0, 0)), control->size()}; }

    static QSize Size() { return std::get<QSize>(GetParam()); }
    static int Width() { return Size().width(); }

private:
    std::unique_ptr<EnglishInterface> english_;
};

TEST_P(WindowSizesTest, TheToolbarSpansTheWindowAndTheAboutButtonKeepsToItsRightEdge) {
    StartAtSize();
    EXPECT_EQ(InWindow(Control<QFrame>(*Form1, "CoolBar1")), QRect(0, 0, Width(), 32));
    // The left band keeps its width; the right one runs on to 2 px short of the edge, as at the start.
    EXPECT_EQ(InWindow(Control<QFrame>(*Form1, "CoolBar2")), QRect(2, 2, 669, 28));
    EXPECT_EQ(InWindow(Control<QFrame>(*Form1, "CoolBar3")), QRect(673, 2, Width() - 2 - 673, 28));
    EXPECT_EQ(InWindow(Control<QToolButton>(*Form1, "SpeedButton5")), QRect(Width() - 6 - 55, 5, 55, 22));
    EXPECT_TRUE(Control<QToolButton>(*Form1, "SpeedButton5")->isVisible());
}

TEST_P(WindowSizesTest, TheStatusBarsLastPanelEndsAtTheRightEdgeAndShowsTheWholeAddress) {
    StartAtSize();
    const auto* notice = Form1->findChild<QLabel*>(QStringLiteral("StatusBarPanel1"));
    const auto* site = Form1->findChild<QLabel*>(QStringLiteral("StatusBarPanel2"));
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(notice->width(), 600);
    EXPECT_EQ(InWindow(site).right(), Width() - 1);
    EXPECT_GT(site->x(), notice->geometry().right());
    EXPECT_LE(site->fontMetrics().horizontalAdvance(site->text()), site->contentsRect().width());
}

// Centred on the screen every time, whatever the main window's size and wherever the dialog was left.
TEST_P(WindowSizesTest, TheSettingsDialogOpensCentredOnTheScreen) {
    StartAtSize();
    std::vector<QRect> frames;
    QPoint screenCentre;
    {
        ModalHook answer([&](QDialog& dialog) {
            frames.push_back(dialog.frameGeometry());
            screenCentre = dialog.screen()->geometry().center();
            dialog.move(dialog.pos() + QPoint(37, -23));
        });
        Form1->SpeedButton1Click();
        Form1->SpeedButton1Click();
        EXPECT_EQ(answer.Shown(), (std::vector<QString>{QStringLiteral("Form2"), QStringLiteral("Form2")}));
    }
    ASSERT_EQ(frames.size(), 2U);
    for (const QRect& frame : frames) {
        SCOPED_TRACE(testing::Message() << "frame centre " << frame.center().x() << ", " << frame.center().y());
        EXPECT_LE(std::abs(frame.center().x() - screenCentre.x()), 1);
        EXPECT_LE(std::abs(frame.center().y() - screenCentre.y()), 1);
    }
}

// Every caption, button and tab of the main window, with a package shown, reads whole.
TEST_P(WindowSizesTest, EveryTextOfTheMainWindowFitsItsControl) {
    SavePackage(Library() + "/a.morvex");
    StartAtSize();
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    QApplication::processEvents();
    for (QLabel* label : Form1->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(Form1) || label->text().isEmpty() || label->wordWrap() ||
            label->text().contains(QLatin1Char('\n')))
            continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    for (QAbstractButton* button : Form1->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(Form1) || button->text().isEmpty()) continue;
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
    for (QTabWidget* tabs : Form1->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabBar()->tabRect(i);
            EXPECT_LE(tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i)), tab.width())
                << tabs->tabText(i).toStdString();
        }
    }
}

// In a library of many packages with long names the names are read whole: the file-name column fits its longest
// name, and the list scrolls sideways to it rather than cutting it off.
TEST_P(WindowSizesTest, APackageNameLongerThanTheColumnWidensIt) {
    const QString longName = QStringLiteral("a_package_of_units_with_a_name_far_too_long_for_its_column.morvex");
    SavePackage(Library() + "/" + longName.toStdString());
    StartAtSize();
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* row = list->topLevelItem(0);
    ASSERT_EQ(row->text(0), longName);
    const int width = list->columnWidth(0);
    EXPECT_GT(width, 250);
    // The width the list's own style needs to draw the row whole, its font and margins included.
    list->resizeColumnToContents(0);
    EXPECT_LE(list->columnWidth(0), width);
}

INSTANTIATE_TEST_SUITE_P(StartAndMaximised, WindowSizesTest,
                         testing::Combine(testing::Values(kStartSize, kMaximised),
                                          testing::Values(Language::Russian, Language::English)),
                         [](const testing::TestParamInfo<WindowSizesTest::ParamType>& info) {
                             return std::string(std::get<QSize>(info.param) == kStartSize ? "AtTheStartSize"
                                                                                          : "Maximised") +
                                    (std::get<Language>(info.param) == Language::English ? "InEnglish" : "InRussian");
                         });

}  // namespace
}  // namespace morvex::test
