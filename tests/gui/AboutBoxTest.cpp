// The About box: its controls where the layout puts them, its fixed texts, its three pictures decoded, and the two
// ways of closing it.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "GuiTest.h"
#include "gui/app/ProgramTexts.h"
#include "gui/app/Unit4.h"
#include "gui/imaging/QtImage.h"
#include "gui/widgets/ModalDialog.h"
#include "platform/Errors.h"

namespace morvex {
namespace {

class AboutBoxTest : public testing::Test {
protected:
    TForm4 form;

    template <typename Widget = QWidget>
    Widget* Control(const char* name) {
        auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(AboutBoxTest, EveryControlSitsWhereTheLayoutPutsIt) {
    struct Place {
        const char* name;
        QRect geometry;
    };
    const Place places[] = {
        {"Image1", {24, 8, 48, 64}},     {"Bevel1", {24, 80, 505, 345}},   {"Memo1", {32, 96, 361, 105}},
        {"Memo2", {32, 200, 313, 97}},   {"Panel1", {360, 112, 161, 153}}, {"Image3", {8, 8, 145, 137}},
        {"Label3", {32, 312, 489, 41}},  {"Image2", {176, 360, 233, 38}},  {"Edit1", {232, 400, 129, 21}},
        {"Button1", {248, 440, 75, 25}},
    };
    for (const Place& place : places) {
        if (QWidget* widget = Control(place.name)) {
            EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
        }
    }
    // The two captions size themselves from their top-left corner.
    EXPECT_EQ(Control("Label1")->pos(), QPoint(208, 8));
    EXPECT_EQ(Control("Label2")->pos(), QPoint(264, 40));
    EXPECT_EQ(Control("Image3")->parentWidget(), Control("Panel1"));

    EXPECT_EQ(form.objectName(), QStringLiteral("Form4"));
    EXPECT_EQ(form.size(), QSize(560, 468));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(AboutBoxTest, ShowsTheFixedTexts) {
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("О программе"));
    EXPECT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("Morvex Unit Browser"));
    EXPECT_EQ(Control<QLabel>("Label2")->text(), QString::fromUtf8("версия 0.5"));
    EXPECT_EQ(Control<QPushButton>("Button1")->text(), QString::fromUtf8("Закрыть"));

    const QStringList purpose = Control<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(purpose.size(), 7);
    EXPECT_EQ(purpose[0], QString::fromUtf8("Программа разработана для внедрения юнитов в "));
    EXPECT_EQ(purpose[1], QString::fromUtf8("формате Morvex в игру Rome: Total War"));
    EXPECT_EQ(purpose[2], QString());
    EXPECT_EQ(purpose[6], QString::fromUtf8(kSupportSite));
    EXPECT_EQ(Control<QPlainTextEdit>("Memo2")->toPlainText().split(QLatin1Char('\n')).size(), 5);
    EXPECT_FALSE(Control<QLabel>("Label3")->text().isEmpty());
    EXPECT_TRUE(Control<QLabel>("Label3")->wordWrap());

    auto* site = Control<QLineEdit>("Edit1");
    EXPECT_EQ(site->text(), QString::fromUtf8(kSupportSite));
    EXPECT_TRUE(site->isReadOnly());
    EXPECT_FALSE(site->hasFrame());
    EXPECT_TRUE(site->font().underline());
    for (const char* memo : {"Memo1", "Memo2"}) {
        EXPECT_TRUE(Control<QPlainTextEdit>(memo)->isReadOnly()) << memo;
    }
}

TEST_F(AboutBoxTest, TheTextsFitTheirBoxes) {
    // A notice cut off at the edge of its box, or hidden under the portrait's panel, is a notice nobody reads. The
    // widths hold for the Windows faces and for the substitutes of the same widths; other faces prove nothing.
    const QString face = QFontInfo(Control("Memo1")->font()).family();
    if (!QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}
             .contains(face)) {
        GTEST_SKIP() << "no face of the right widths: " << face.toStdString();
    }
    const int panelLeft = Control("Panel1")->x();
    for (const char* name : {"Memo1", "Memo2"}) {
        auto* memo = Control<QPlainTextEdit>(name);
        const QFontMetrics metrics(memo->font());
        const int room = std::min(memo->width(), panelLeft - memo->x()) - 2 * 2;
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'))) {
            EXPECT_LE(metrics.horizontalAdvance(line), room) << name << ": " << line.toStdString();
        }
        EXPECT_LE(memo->document()->blockCount() * metrics.lineSpacing(), memo->height()) << name;
    }
    auto* notice = Control<QLabel>("Label3");
    EXPECT_LE(notice->heightForWidth(notice->width()), notice->height());
}

TEST_F(AboutBoxTest, DecodesItsPictures) {
    struct Picture {
        const char* name;
        QSize size;
    };
    for (const Picture& picture :
         {Picture{"Image1", {48, 64}}, Picture{"Image2", {233, 38}}, Picture{"Image3", {145, 137}}}) {
        const QPixmap pixmap = Control<QLabel>(picture.name)->pixmap();
        EXPECT_FALSE(pixmap.isNull()) << picture.name;
        EXPECT_EQ(pixmap.size(), picture.size) << picture.name;
    }
    // The card is drawn transparently: its corner colour shows the window through, the soldier does not.
    const QImage card = Control<QLabel>("Image1")->pixmap().toImage();
    EXPECT_EQ(qAlpha(card.pixel(0, 63)), 0);
    EXPECT_EQ(qAlpha(card.pixel(24, 32)), 255);
}

TEST(QtImageTest, JPEGResourceFailuresSayWhatWentWrong) {
    EXPECT_THROW(LoadJPEGResource(QStringLiteral(":/pictures/no-such-picture.jpg")), EFOpenError);
    // A PNG is not a JPEG: the decoder refuses it with a message instead of showing garbage.
    EXPECT_THROW(LoadJPEGResource(QStringLiteral(":/pictures/application.png")), Exception);
}

TEST(QtImageTest, ConvertsBothBitmapFormats) {
    Bitmap rgb(PixelFormat::Bgr24, 2, 1);
    const std::uint8_t rgbPixels[] = {10, 20, 30, 40, 50, 60};
    std::copy(std::begin(rgbPixels), std::end(rgbPixels), rgb.ScanLine(0));
    const QImage opaque = ToQImage(rgb);
    EXPECT_EQ(opaque.pixel(0, 0), qRgb(30, 20, 10));
    EXPECT_EQ(opaque.pixel(1, 0), qRgb(60, 50, 40));

    Bitmap rgba(PixelFormat::Bgra32, 1, 2);
    const std::uint8_t top[] = {1, 2, 3, 128};
    const std::uint8_t bottom[] = {4, 5, 6, 0};
    std::copy(std::begin(top), std::end(top), rgba.ScanLine(0));
    std::copy(std::begin(bottom), std::end(bottom), rgba.ScanLine(1));
    const QImage translucent = ToQImage(rgba);
    EXPECT_EQ(translucent.pixel(0, 0), qRgba(3, 2, 1, 128));
    EXPECT_EQ(qAlpha(translucent.pixel(0, 1)), 0);

    EXPECT_TRUE(ToQImage(Bitmap()).isNull());
}

// 24-bit rows go over four pixels at a time: widths below, at and past each multiple of four, every pixel different,
// so that a pixel taken from its neighbour's bytes shows.
TEST(QtImageTest, Converts24BitRowsOfEveryWidthPixelForPixel) {
    for (int width = 1; width <= 13; ++width) {
        SCOPED_TRACE(width);
        Bitmap card(PixelFormat::Bgr24, width, 3);
        for (int y = 0; y < card.Height(); ++y) {
            for (int i = 0; i < width * 3; ++i) card.ScanLine(y)[i] = static_cast<std::uint8_t>(1 + i + 50 * y);
        }
        const QImage image = ToQImage(card);
        ASSERT_EQ(image.format(), QImage::Format_RGB32);
        ASSERT_EQ(image.size(), QSize(width, 3));
        for (int y = 0; y < card.Height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* bgr = card.ScanLine(y) + x * 3;
                ASSERT_EQ(image.pixel(x, y), qRgb(bgr[2], bgr[1], bgr[0])) << x << ", " << y;
            }
        }
    }
}

TEST_F(AboutBoxTest, CloseButtonAndCaptionCloseBoxBothCloseIt) {
    bool wasShown = false;
    bool closed = false;
    {
        ModalHook hook([&](QDialog& dialog) {
            wasShown = dialog.isVisible();
            test::Click(dialog.findChild<QPushButton*>(QStringLiteral("Button1")));
            closed = !dialog.isVisible();
        });
        ShowModal(form);
        EXPECT_EQ(hook.Shown(), std::vector<QString>{QStringLiteral("Form4")});
    }
    EXPECT_TRUE(wasShown);
    EXPECT_TRUE(closed);

    // Shown again, as the About button does, and closed by the caption's close box.
    closed = false;
    {
        ModalHook hook([&](QDialog& dialog) {
            dialog.close();
            closed = !dialog.isVisible();
        });
        ShowModal(form);
    }
    EXPECT_TRUE(closed);
    // It is only hidden: its contents stay for the next showing.
    EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), QString::fromUtf8(kSupportSite));
}

}  // namespace
}  // namespace morvex
