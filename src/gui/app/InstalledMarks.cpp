#include "gui/app/InstalledMarks.h"

#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <algorithm>

#include "gui/app/LibraryTexts.h"
#include "gui/app/PackageListView.h"
#include "gui/widgets/AnsiText.h"
#include "install/InstallTexts.h"
#include "platform/Errors.h"
#include "platform/FileNameCase.h"

namespace morvex {

namespace {

// Where a row keeps its icon without the mark, so that the mark can come off again.
constexpr int kPlainIconRole = Qt::UserRole + 3;
constexpr int kMarkedRole = Qt::UserRole + 4;

QIcon WithInstalledMark(const QIcon& plain) {
    QPixmap icon(48, 64);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    if (!plain.isNull()) painter.drawPixmap(0, 0, plain.pixmap(48, 64));
    // A green disc with a white tick at the card's lower right corner.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    painter.drawEllipse(QRectF(30, 46, 17, 17));
    painter.setPen(QPen(Qt::white, 2.5));
    painter.drawPolyline(QPolygonF({QPointF(34, 55), QPointF(37.5, 58.5), QPointF(43, 51)}));
    return QIcon(icon);
}

std::string ModOf(const InstallRecord& record) {
    return ModTitle(record.modName, record.modFolder);
}

}  // namespace

InstalledPackages::InstalledPackages(const std::string& exeFolder) {
    try {
        history_ = ReadHistory(exeFolder);
    } catch (const Exception&) {
        history_ = {};
    }
}

std::vector<InstallRecord> InstalledPackages::Of(const std::string& packageFile) const {
    std::vector<InstallRecord> found;
    for (const InstallRecord& record : history_.records) {
        if (record.state == RecordState::Installed && !record.package.empty() &&
            SameFileName(record.package, packageFile))
            found.push_back(record);
    }
    std::reverse(found.begin(), found.end());  // the history lists the newest first
    return found;
}

void MarkInstalledRows(QTreeWidget& list, const InstalledPackages& installed) {
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem& row = *list.topLevelItem(i);
        if (PackageListView::IsUnreadable(row)) continue;
        const bool wasMarked = row.data(0, kMarkedRole).toBool();
        const std::vector<InstallRecord> records = installed.Of(ToUtf8(row.text(0)));
        if (wasMarked) {
            row.setIcon(0, row.data(0, kPlainIconRole).value<QIcon>());
            row.setToolTip(0, {});
            row.setData(0, kMarkedRole, false);
        }
        if (records.empty()) continue;
        std::string mods;
        for (const InstallRecord& record : records) mods += (mods.empty() ? "" : ", ") + ModOf(record);
        row.setData(0, kPlainIconRole, row.icon(0));
        row.setData(0, kMarkedRole, true);
        row.setIcon(0, WithInstalledMark(row.icon(0)));
        const QString text = ToQString(LibraryText(librarytext::kInstalledMark, {mods}));
        row.setToolTip(0, text);
        row.setData(0, Qt::AccessibleDescriptionRole, text);
    }
}

void ShowInstalledIn(QLabel& label, const InstalledPackages& installed, const std::string& packageFile) {
    const std::vector<InstallRecord> records = installed.Of(packageFile);
    std::string text =
        LibraryText(records.empty() ? librarytext::kInstalledInNowhere : librarytext::kInstalledInHeading);
    for (std::size_t i = 0; i < records.size(); ++i)
        text +=
            (i == 0 ? " " : "; ") + LibraryText(librarytext::kInstalledInLine, {ModOf(records[i]), records[i].date});
    label.setText(ToQString(text));
    label.setToolTip(label.text());
}

}  // namespace morvex
