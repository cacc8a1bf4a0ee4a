#include "gui/app/PackageListView.h"

#include <QPainter>
#include <QTreeWidget>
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

PackageListView::PackageListView(TForm1& form) : form_(form) {}

PackageListView::~PackageListView() {
    form_.ui->LV1->addTopLevelItems(rows_);
    if (cardShown_) form_.ui->Img1->setPixmap(card_);
}

void PackageListView::AddRow(const std::string& fileName) {
    rows_.append(new QTreeWidgetItem);
    rows_.back()->setText(0, ToQString(fileName));
}

void PackageListView::SetVersionText(const std::string& text) {
    if (versionCaption_.isNull() || text != versionText_) {
        versionText_ = text;
        versionCaption_ = ToQString(text);
    }
    rows_.back()->setText(1, versionCaption_);
}

void PackageListView::ShowCard(const Bitmap& card) {
    // The fourth byte of a 32-bit card is not transparency: the card is shown opaque.
    card_ = QPixmap::fromImage(ToQImage(card).convertToFormat(QImage::Format_RGB32));
    cardShown_ = true;
}

void PackageListView::AppendIcon() {
    form_.ImageList1.append(FitIntoIcon(card_));
    rows_.back()->setIcon(0, QIcon(form_.ImageList1.back()));
}

}  // namespace morvex
