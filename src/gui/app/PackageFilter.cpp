#include "gui/app/PackageFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include "gui/widgets/AnsiText.h"
#include "mod/UnitEntry.h"
#include "package/PackageInventory.h"
#include "platform/Errors.h"

namespace morvex {

namespace {

// Where a row keeps what it is searched by besides its file name.
constexpr int kSearchedRole = Qt::UserRole + 2;

}  // namespace

PackageFilter::PackageFilter(QLineEdit& field, QTreeWidget& list, QObject* parent)
    : QObject(parent), field_(field), list_(list) {
    connect(&field_, &QLineEdit::textChanged, this, [this] { Apply(); });
    field_.installEventFilter(this);
}

bool PackageFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !field_.text().isEmpty()) {
        field_.clear();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QString PackageFilter::SearchedText(QTreeWidgetItem& row) {
    const QVariant kept = row.data(0, kSearchedRole);
    if (kept.isValid()) return kept.toString();
    PackageInventory package;
    try {
        ReadPackageInventory(ToUtf8(row.text(0)), {}, package);
    } catch (const Exception&) {
        // What was read before the failure is searched; the list has marked the row already.
    }
    QStringList texts;
    if (!package.captions.empty()) texts << ToQString(package.captions.front());
    texts << ToQString(UnitTypeOf(package.unitEntryLines));
    for (const TextureSize& texture : package.textures) texts << ToQString(texture.faction);
    const QString searched = texts.join(QLatin1Char('\n'));
    row.setData(0, kSearchedRole, searched);
    return searched;
}

void PackageFilter::Apply() {
    const QString text = field_.text().trimmed();
    for (int i = 0; i < list_.topLevelItemCount(); ++i) {
        QTreeWidgetItem& row = *list_.topLevelItem(i);
        const bool shown = text.isEmpty() || row.text(0).contains(text, Qt::CaseInsensitive) ||
                           SearchedText(row).contains(text, Qt::CaseInsensitive);
        row.setHidden(!shown);
    }
}

}  // namespace morvex
