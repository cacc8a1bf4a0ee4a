#include "gui/app/PackageListView.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "gui/imaging/QtImage.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/MessageBoxes.h"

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

// Where a row keeps the message of the failure that left it unread.
constexpr int kUnreadableRole = Qt::UserRole + 1;

// The system's warning sign, centred in a row icon so that the row stands as high as the others.
QIcon UnreadableIcon() {
    QPixmap icon(kIconWidth, kIconHeight);
    icon.fill(Qt::transparent);
    const QPixmap sign = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
    QPainter painter(&icon);
    painter.drawPixmap((kIconWidth - sign.width()) / 2, (kIconHeight - sign.height()) / 2, sign);
    return QIcon(icon);
}

}  // namespace

PackageListView::PackageListView(const PackageListControls& controls) : controls_(controls) {}

PackageListView::~PackageListView() {
    controls_.list->addTopLevelItems(rows_);
    if (cardShown_) controls_.lastCard->setPixmap(card_);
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
    controls_.icons->append(FitIntoIcon(card_));
    rows_.back()->setIcon(0, QIcon(controls_.icons->back()));
}

void PackageListView::MarkUnreadable(const std::string& message) {
    QTreeWidgetItem* row = rows_.back();
    row->setData(0, kUnreadableRole, ToQString(message));
    row->setIcon(0, UnreadableIcon());
    // The tooltip for the mouse, the description for assistive technology: as the failure box would say it.
    const QString text = ToQString(FailureBoxText(message));
    for (int column = 0; column < 2; ++column) {
        row->setToolTip(column, text);
        row->setData(column, Qt::AccessibleDescriptionRole, text);
    }
}

bool PackageListView::IsUnreadable(const QTreeWidgetItem& row) {
    return row.data(0, kUnreadableRole).isValid();
}

QString PackageListView::UnreadableMessage(const QTreeWidgetItem& row) {
    return row.data(0, kUnreadableRole).toString();
}

}  // namespace morvex
