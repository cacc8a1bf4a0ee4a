#pragma once
// A folder tree of the settings dialog (ShellTreeView1, ShellTreeView2). Its one top node is the desktop folder,
// drawn without an expand button. The desktop's children are, in this order, the home folder (unless it is the
// desktop itself), "/" and the mounted volumes (see Volumes.h), then the desktop's own subfolders. Every node lists
// its subfolders (hidden ones left out, sorted without regard to case) when it is first expanded and never reads
// the disk again. Left- or right-click selects a folder; every change of selection emits pathChanged().
// There is no context menu.

#include <QIcon>
#include <QTreeWidget>
#include <array>
#include <string>

namespace morvex {

class ShellTreeView : public QTreeWidget {
    Q_OBJECT

public:
    explicit ShellTreeView(QWidget* parent = nullptr);

    // Builds the desktop node, expands it and selects it; that first selection emits pathChanged() with the
    // desktop's path, so connect pathChanged first. Called once, after the window has connected.
    void Build();

    // The full path of the selected folder; "" when none is selected.
    std::string SelectedPath() const;
    // Opens the tree down to the folder (or the deepest of its parents that the tree holds), selects it and scrolls
    // to it, without emitting pathChanged(): the field beside the tree keeps the path as the user wrote it.
    void ShowPath(const std::string& path);
    // The full path that a node stands for.
    static std::string PathOf(const QTreeWidgetItem* node);

    // What a node stands for, which decides its icon.
    enum class NodeKind { Desktop, Home, Drive, Folder };
    // The style's icon for that kind of node, asked of the style the first time a node of the kind is drawn or
    // measured: the style decodes every size of an icon at each asking, and the settings dialog builds its trees at
    // every start but is seldom opened.
    const QIcon& IconOf(NodeKind kind) const;

signals:
    // The full path of the newly selected folder; "" when the selection became empty.
    void pathChanged(const std::string& ansiFullPath);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Another style brings other icons.
    void changeEvent(QEvent* event) override;

private:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const std::string& path, const QString& caption, NodeKind kind);
    void ListSubfolders(QTreeWidgetItem* node);

    mutable std::array<QIcon, 4> icons_;  // by NodeKind; null until first asked for
};

}  // namespace morvex
