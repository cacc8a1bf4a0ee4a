#include "gui/widgets/ShellTreeView.h"

#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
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

// A node whose icon is its tree's icon for the node's kind, asked for only when the node is drawn or measured.
class FolderNode : public QTreeWidgetItem {
public:
    explicit FolderNode(ShellTreeView::NodeKind kind) : kind_(kind) {}

    QVariant data(int column, int role) const override {
        if (column == 0 && role == Qt::DecorationRole) {
            if (const auto* tree = static_cast<const ShellTreeView*>(treeWidget())) return tree->IconOf(kind_);
        }
        return QTreeWidgetItem::data(column, role);
    }

private:
    ShellTreeView::NodeKind kind_;
};

// The path is the folder itself or lies inside it, letter case aside, with either delimiter.
bool PathWithin(const std::string& path, const std::string& folder) {
    if (folder.empty() || path.size() < folder.size()) return false;
    if (!SameFileName(path.substr(0, folder.size()), folder)) return false;
    if (path.size() == folder.size()) return true;
    const auto isDelimiter = [](char c) { return c == '\\' || c == '/'; };
    return isDelimiter(folder.back()) || isDelimiter(path[folder.size()]);
}

std::string HomeFolder() {
#ifdef _WIN32
    return ToUtf8(QDir::toNativeSeparators(QDir::homePath()));
#else
    return ToUtf8(QDir::homePath());
#endif
}

}  // namespace

ShellTreeView::ShellTreeView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is a small icon and a line of the same font: the rows' height is measured once, on the first row,
    // rather than on each row that comes into view, which would ask the style for every kind of icon as soon as the
    // hidden dialog lays its trees out.
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemExpanded, this, &ShellTreeView::ListSubfolders);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { emit pathChanged(PathOf(current)); });
}

void ShellTreeView::Build() {
    clear();
    const std::string desktop = DesktopFolder();
    QTreeWidgetItem* root = AddNode(nullptr, desktop, CaptionOf(desktop), NodeKind::Desktop);

    std::vector<std::string> shown = {desktop};
    const auto isShown = [&shown](const std::string& path) {
        return std::any_of(shown.begin(), shown.end(), [&path](const std::string& s) { return SameFileName(s, path); });
    };
    const std::string home = HomeFolder();
    if (!home.empty() && !isShown(home)) {
        AddNode(root, home, CaptionOf(home), NodeKind::Home);
        shown.push_back(home);
    }
    for (const std::string& volume : MountedVolumes()) {
        if (isShown(volume)) continue;
        AddNode(root, volume, ToQString(volume), NodeKind::Drive);
        shown.push_back(volume);
    }
    ListSubfolders(root);

    root->setExpanded(true);
    setCurrentItem(root);
}

const QIcon& ShellTreeView::IconOf(NodeKind kind) const {
    static constexpr QStyle::StandardPixmap kIcons[] = {QStyle::SP_DesktopIcon, QStyle::SP_DirHomeIcon,
                                                        QStyle::SP_DriveHDIcon, QStyle::SP_DirIcon};
    const auto index = static_cast<std::size_t>(kind);
    QIcon& icon = icons_[index];
    if (icon.isNull()) icon = style()->standardIcon(kIcons[index]);
    return icon;
}

void ShellTreeView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) icons_ = {};
    QTreeWidget::changeEvent(event);
}

std::string ShellTreeView::SelectedPath() const {
    return PathOf(currentItem());
}

void ShellTreeView::ShowPath(const std::string& path) {
    QTreeWidgetItem* node = topLevelItem(0);
    if (node == nullptr || path.empty()) return;
    const QSignalBlocker quiet(this);
    for (;;) {
        ListSubfolders(node);
        // The deepest child holding the path: the home folder and a volume may both hold it.
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < node->childCount(); ++i) {
            QTreeWidgetItem* child = node->child(i);
            if (PathWithin(path, PathOf(child)) && (next == nullptr || PathOf(child).size() > PathOf(next).size()))
                next = child;
        }
        if (next == nullptr || next == node) break;
        node->setExpanded(true);
        node = next;
    }
    setCurrentItem(node);
    scrollToItem(node);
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
                                        NodeKind kind) {
    auto* node = new FolderNode(kind);
    if (parent == nullptr) {
        addTopLevelItem(node);
    } else {
        parent->addChild(node);
    }
    node->setText(0, caption);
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
    for (const std::string& name : names) AddNode(node, JoinPath(path, name), ToQString(name), NodeKind::Folder);
    node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

}  // namespace morvex
