#include "gui/app/PackageListView.h"

#include <QPainter>
#include <QTreeWidgetItem>

#include "gui/app/Unit1.h"
#include "gui/imaging/QtImage.h"
#include "gui/widgets/AnsiText.h"
#include "ui_Unit1.h"

namespace morvex {

namespace {

constexpr int kIconWidth = 48;
constexpr int kIconHeight = 64;

// A card of another size is scaled into the icon without distortion, centred on a transparent ground.
QPixmap FitIntoIcon(const QPixmap& card) {
    if (card.width() == kIconWidth && card.height() == kIconHeight) return card;
    QPixmap icon(kIconWidth, kIconHeight);
    icon.fill(Qt::transparent);
    const QPixmap scaled = card.scaled(kIconWidth, kIconHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&icon);
    painter.drawPixmap((kIconWidth - scaled.width()) / 2, (kIconHeight - scaled.height()) / 2, scaled);
    return icon;
}

}  // namespace

void PackageListView::AddRow(const std::string& fileName) {
    row_ = new QTreeWidgetItem(form_.ui->LV1);
    row_->setText(0, ToQString(fileName));
}

void PackageListView::SetVersionText(const std::string& text) {
    row_->setText(1, ToQString(text));
}

void PackageListView::ShowCard(const Bitmap& card) {
    // The fourth byte of a 32-bit card is not transparency: the card is shown opaque.
    form_.ui->Img1->setPixmap(QPixmap::fromImage(ToQImage(card).convertToFormat(QImage::Format_RGB32)));
}

void PackageListView::AppendIcon() {
    form_.ImageList1.append(FitIntoIcon(form_.ui->Img1->pixmap()));
    row_->setIcon(0, QIcon(form_.ImageList1.back()));
}

}  // namespace morvex
