#include "gui/widgets/ShellTreeView.h"

#include <QDir>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

#include "gui/widgets/AnsiText.h"
#include "gui/widgets/DesktopFolder.h"
#include "gui/widgets/Volumes.h"
#include "platform/FileNameCase.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace morvex {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kListedRole = Qt::UserRole + 1;

// The caption of a folder: its own name, or the whole path for a root.
QString CaptionOf(const std::string& path) {
    const std::string name = LastComponent(path);
    return ToQString(name.empty() ? path : name);
}

std::string HomeFolder() {
#ifdef _WIN32
    return ToAnsi(QDir::toNativeSeparators(QDir::homePath()));
#else
    return ToAnsi(QDir::homePath());
#endif
}

}  // namespace

ShellTreeView::ShellTreeView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemExpanded, this, &ShellTreeView::ListSubfolders);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { emit pathChanged(PathOf(current)); });
}

void ShellTreeView::Build() {
    clear();
    const std::string desktop = DesktopFolder();
    QTreeWidgetItem* root =
        AddNode(nullptr, desktop, CaptionOf(desktop), style()->standardIcon(QStyle::SP_DesktopIcon));

    std::vector<std::string> shown = {desktop};
    const auto isShown = [&shown](const std::string& path) {
        return std::any_of(shown.begin(), shown.end(), [&path](const std::string& s) { return SameFileName(s, path); });
    };
    const std::string home = HomeFolder();
    if (!home.empty() && !isShown(home)) {
        AddNode(root, home, CaptionOf(home), style()->standardIcon(QStyle::SP_DirHomeIcon));
        shown.push_back(home);
    }
    for (const std::string& volume : MountedVolumes()) {
        if (isShown(volume)) continue;
        AddNode(root, volume, ToQString(volume), style()->standardIcon(QStyle::SP_DriveHDIcon));
        shown.push_back(volume);
    }
    ListSubfolders(root);

    root->setExpanded(true);
    setCurrentItem(root);
}

std::string ShellTreeView::SelectedPath() const {
    return PathOf(currentItem());
}

std::string ShellTreeView::PathOf(const QTreeWidgetItem* node) {
    return node == nullptr ? std::string() : node->data(0, kPathRole).toByteArray().toStdString();
}

void ShellTreeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (QTreeWidgetItem* node = itemAt(event->position().toPoint())) setCurrentItem(node);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

QTreeWidgetItem* ShellTreeView::AddNode(QTreeWidgetItem* parent, const std::string& path, const QString& caption,
                                        const QIcon& icon) {
    auto* node = parent == nullptr ? new QTreeWidgetItem(this) : new QTreeWidgetItem(parent);
    node->setText(0, caption);
    node->setIcon(0, icon);
    node->setData(0, kPathRole, QByteArray::fromStdString(path));
    node->setData(0, kListedRole, false);
    // Whether a folder has subfolders is known only once it is listed; until then it offers to expand.
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

void ShellTreeView::ListSubfolders(QTreeWidgetItem* node) {
    if (node == nullptr || node->data(0, kListedRole).toBool()) return;
    node->setData(0, kListedRole, true);
    const std::string path = PathOf(node);
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(path)) {
        if (entry.isFolder && !entry.isHidden) names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end(), FileNameLess);
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    for (const std::string& name : names) AddNode(node, JoinPath(path, name), ToQString(name), icon);
    node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

}  // namespace morvex
