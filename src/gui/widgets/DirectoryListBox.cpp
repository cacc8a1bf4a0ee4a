/*
 * Lists a folder's ancestors and subfolders and leads every move through SetDirectory, which
 * double-click and Enter reach by way of EnterRow. A move changes the process's current folder
 * first, then this list, the drive selector and the file list. Each row carries its full path as
 * raw bytes, so navigation does not depend on how the caption was converted for display.
 */
#include "gui/widgets/DirectoryListBox.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "gui/widgets/AnsiText.h"
#include "gui/widgets/DriveComboBox.h"
#include "gui/widgets/FileListBox.h"
#include "gui/widgets/GuardedApplication.h"
#include "platform/FileNameCase.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace morvex {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentRole = Qt::UserRole + 1;
constexpr int kIndentStep = 10;

// Draws each entry shifted right by its depth, at the list's fixed item height.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        // An entry at depth 3 starts 30 pixels further right; sizeHint adds the same amount to the
        // width so that the shifted caption has room.
        shifted.rect.setLeft(option.rect.left() + kIndentStep * index.data(kIndentRole).toInt());
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        return {natural.width() + kIndentStep * index.data(kIndentRole).toInt(), DirectoryListBox::kItemHeight};
    }
};

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent), directory_(GetCurrentDir()) {
    setItemDelegate(new IndentDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, Guard([this](QListWidgetItem* item) { EnterRow(row(item)); }));
    Rebuild();
}

bool DirectoryListBox::SetDirectory(const std::string& ansiPath) {
    // Tested before SetCurrentDir, so that a request for the folder already shown does not touch
    // the process's state.
    if (ansiPath.empty() || SameFileName(ansiPath, directory_)) return false;
    // Entering the folder is also the test that it can be entered; no member has changed yet if it
    // fails.
    if (!SetCurrentDir(ansiPath)) return false;
    // The path is read back so that directory_ holds the system's form of it, for instance
    // absolute where the request was relative. The request itself serves if the reading back gives
    // nothing.
    std::string entered = GetCurrentDir();
    if (entered.empty()) entered = ansiPath;
    // Another spelling of the folder already shown ("C:\Lib\" for "C:\Lib") is no move either.
    if (SameFileName(entered, directory_)) return false;

    // Rebuild works from directory_, so this comes first. changed() comes last, so that its
    // listeners find the drive, the rows and the file list already on the new folder.
    directory_ = entered;
    if (drives_ != nullptr) drives_->SetDrive(directory_);
    Rebuild();
    if (fileList_ != nullptr) fileList_->SetDirectory(directory_);
    emit changed();
    return true;
}

std::vector<std::string> DirectoryListBox::EntryPaths() const {
    std::vector<std::string> paths;
    for (int row = 0; row < count(); ++row) {
        paths.push_back(item(row)->data(kPathRole).toByteArray().toStdString());
    }
    return paths;
}

void DirectoryListBox::EnterRow(int row) {
    // currentRow() is -1 when no entry is current, and Enter then does nothing.
    if (row < 0 || row >= count()) return;
    // The path is copied out of the item before the call, because a move rebuilds the list and
    // deletes the item.
    SetDirectory(item(row)->data(kPathRole).toByteArray().toStdString());
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Guarded([this] { EnterRow(currentRow()); });
        // Accepted so that the key does not go on to the parent, where a dialog would press its
        // default button.
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirectoryListBox::AddEntry(const std::string& path, const QString& caption, int indent, bool open) {
    const QIcon icon = style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
    // Giving the list as the parent appends the item and makes the list its owner.
    auto* entry = new QListWidgetItem(icon, caption, this);
    entry->setData(kPathRole, QByteArray::fromStdString(path));
    entry->setData(kIndentRole, indent);
}

void DirectoryListBox::Rebuild() {
    clear();
    // With root "/" and components "home" and "u", rows 0 to 2 stand for the three open folders,
    // openFolders_ becomes 3, the subfolders get indent 3, and row 2 is made current.
    const PathParts split = SplitPath(directory_);
    std::string path = split.root;
    int depth = 0;
    if (!split.root.empty()) AddEntry(path, ToQString(split.root), depth++, true);
    for (const std::string& component : split.components) {
        // A path without a root starts from its first component alone.
        path = path.empty() ? component : JoinPath(path, component);
        AddEntry(path, ToQString(component), depth++, true);
    }
    openFolders_ = depth;

    std::vector<std::string> subfolders;
    for (const FolderEntry& entry : ListFolder(directory_)) {
        if (entry.isFolder && !entry.isHidden) subfolders.push_back(entry.name);
    }
    std::sort(subfolders.begin(), subfolders.end(), FileNameLess);
    for (const std::string& name : subfolders) AddEntry(JoinPath(directory_, name), ToQString(name), depth, false);

    if (openFolders_ > 0) setCurrentRow(openFolders_ - 1);
}

}  // namespace morvex
