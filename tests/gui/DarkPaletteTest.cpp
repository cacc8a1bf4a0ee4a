// Under a dark palette every caption of the main window and every notice of the About box reads against its
// background at a contrast of at least 4.5 : 1, computed from the palette's colours; under the light one the
// designed colours stay as they are.

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "Controls.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit4.h"
#include "gui/widgets/ReadableColours.h"

namespace morvex::test {
namespace {

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(32, 32, 32));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(24, 24, 24));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(45, 45, 45));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    return dark;
}

class DarkPaletteTest : public ProgramWindows {
protected:
    DarkPaletteTest() : saved_(QApplication::palette()) {}
    ~DarkPaletteTest() override { QApplication::setPalette(saved_); }

    // The widget's text colour and the colour it is drawn on, as its palette has them once its style sheet applied.
    static void ExpectReadable(QWidget* widget, QPalette::ColorRole text, QPalette::ColorRole background) {
        widget->ensurePolished();
        const QColor foreground = widget->palette().color(text);
        const QColor behind = widget->window()->palette().color(background);
        EXPECT_GE(ContrastRatio(foreground, behind), 4.5)
            << widget->objectName().toStdString() << ": " << foreground.name().toStdString() << " on "
            << behind.name().toStdString();
    }

    static void ExpectEveryTextReadable(QWidget& window) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) ExpectReadable(label, QPalette::WindowText, QPalette::Window);
        }
    }

private:
    QPalette saved_;
};

TEST_F(DarkPaletteTest, EveryCaptionAndNoticeReadsOnADarkPalette) {
    QApplication::setPalette(DarkPalette());
    WriteOptions(Library(), {});
    Start();
    ExpectEveryTextReadable(*Form1);
    ExpectReadable(Control<QTreeWidget>(*Form1, "LV1"), QPalette::Text, QPalette::Base);
    ExpectEveryTextReadable(*Form4);
    ExpectReadable(Control<QPlainTextEdit>(*Form4, "Memo2"), QPalette::Text, QPalette::Window);
    ExpectReadable(Control<QLineEdit>(*Form4, "Edit1"), QPalette::Text, QPalette::Window);
}

// Switched while the program runs, as the system's dark mode is.
TEST_F(DarkPaletteTest, APaletteChangedWhileRunningIsFollowed) {
    WriteOptions(Library(), {});
    Start();
    Control<QLabel>(*Form1, "Label1")->ensurePolished();
    EXPECT_EQ(Control<QLabel>(*Form1, "Label1")->palette().color(QPalette::WindowText), QColor(187, 0, 0));
    QApplication::setPalette(DarkPalette());
    QApplication::processEvents();
    ExpectEveryTextReadable(*Form1);
    ExpectEveryTextReadable(*Form4);
    // The hue stays: a red caption is still red.
    Control<QLabel>(*Form1, "Label1")->ensurePolished();
    EXPECT_EQ(Control<QLabel>(*Form1, "Label1")->palette().color(QPalette::WindowText).hslHue(),
              QColor(187, 0, 0).hslHue());
}

}  // namespace
}  // namespace morvex::test
