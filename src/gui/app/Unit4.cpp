#include "gui/app/Unit4.h"

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QStringList>
#include <iterator>

#include "gui/app/ProgramTexts.h"
#include "gui/imaging/QtImage.h"
#include "gui/imaging/QtPictureResources.h"
#include "gui/widgets/PixelFont.h"
#include "gui/widgets/ReadableColours.h"
#include "gui/widgets/ScreenCentre.h"
#include "ui_Unit4.h"

namespace morvex {

TForm4* Form4 = nullptr;

namespace {

const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kBlue(0, 0, 255);

// The designed colour, made readable on the window's face when the palette is dark.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, ReadableOn(colour, widget->window()->palette().color(QPalette::Window)));
    widget->setPalette(palette);
}

// The notices sit on the window's own face colour, like captions rather than edit boxes.
void UseFaceColour(QWidget* widget) {
    // Edit controls paint their background with Base, so the Window colour is copied into that
    // role.
    QPalette palette = widget->palette();
    const QColor face = palette.color(QPalette::Window);
    palette.setColor(QPalette::Base, face);
    widget->setPalette(palette);
}

QString JoinLines(const char* const* lines, std::size_t count) {
    QStringList list;
    for (std::size_t i = 0; i < count; ++i) list << QString::fromStdString(Translate(lines[i]));
    return list.join(QLatin1Char('\n'));
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm4>()) {
    setObjectName(QStringLiteral("Form4"));
    ui->setupUi(this);
    // A tool window: a small caption with a close button only, and no resizing.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(560, 468);
    BuildLook();
    LoadPictures();
    connect(ui->Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
}

TForm4::~TForm4() = default;

void TForm4::BuildLook() {
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, false));
    const QFont bold = PixelFont(QStringLiteral("MS Sans Serif"), 11, true);

    ui->Label1->setText(QString::fromUtf8(kProgramName));
    ui->Label1->setFont(PixelFont(QStringLiteral("Tahoma"), 19, true));
    ui->Label2->setText(QString::fromStdString(Translate(kAboutVersionPrefix)) + QString::fromUtf8(kProgramVersion));
    ui->Label2->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    // Both captions size themselves to their text from their top-left corner.
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();

    QStringList purpose;
    purpose << JoinLines(kAboutPurposeLines, std::size(kAboutPurposeLines)) << QString::fromUtf8(kSupportSite);
    for (QPlainTextEdit* memo : {ui->Memo1, ui->Memo2}) {
        memo->setFont(bold);
        UseFaceColour(memo);
        memo->document()->setDocumentMargin(2);
    }
    ui->Memo1->setPlainText(purpose.join(QLatin1Char('\n')));
    ui->Memo2->setPlainText(JoinLines(kAboutWarningLines, std::size(kAboutWarningLines)));

    ui->Label3->setText(QString::fromStdString(Translate(kAboutDistributionNotice)));
    ui->Label3->setFont(bold);

    // A web address that looks like a link; it is only text to read or copy.
    QFont link = font();
    link.setUnderline(true);
    ui->Edit1->setFont(link);
    ui->Edit1->setText(QString::fromUtf8(kSupportSite));
    ui->Edit1->setCursorPosition(0);
    UseFaceColour(ui->Edit1);
    ApplyColours();
}

void TForm4::ApplyColours() {
    SetTextColour(ui->Label1, QPalette::WindowText, kNavy);
    SetTextColour(ui->Memo2, QPalette::Text, kMaroon);
    SetTextColour(ui->Label3, QPalette::WindowText, kNavy);
    SetTextColour(ui->Edit1, QPalette::Text, kBlue);
}

void TForm4::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) ApplyColours();
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    BuildLook();
}

void TForm4::LoadPictures() {
    // Must precede the first ":/pictures/" path: Qt finds such a path only once its resource data
    // is registered.
    InitPictureResources();
    ui->Image1->setPixmap(
        QPixmap::fromImage(TransparentByCornerColour(QImage(QStringLiteral(":/pictures/about-card.bmp")))));
    ui->Image3->setPixmap(QPixmap::fromImage(LoadJPEGResource(QStringLiteral(":/pictures/about-portrait.jpg"))));
    ui->Image2->setPixmap(QPixmap::fromImage(LoadJPEGResource(QStringLiteral(":/pictures/about-banner.jpg"))));
}

void TForm4::Button1Click() {
    close();
}

// Overridden here because show, open and exec all pass through setVisible, so a single place
// covers them.
void TForm4::setVisible(bool visible) {
    if (visible && !isVisible()) CentreOnScreen(*this);
    QDialog::setVisible(visible);
}

}  // namespace morvex
