#pragma once
// A folder tree of the settings dialog (ShellTreeView1, ShellTreeView2). Its one top node is the desktop folder,
// drawn without an expand button. The desktop's children are, in this order, the home folder (unless it is the
// desktop itself), "/" and the mounted volumes (see Volumes.h), then the desktop's own subfolders. Every node lists
// its subfolders (hidden ones left out, sorted without regard to case) when it is first expanded and never reads
// the disk again. Left- or right-click selects a folder; every change of selection emits pathChanged().
// There is no context menu.

#include <QTreeWidget>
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
    // The full path that a node stands for.
    static std::string PathOf(const QTreeWidgetItem* node);

signals:
    // The full path of the newly selected folder; "" when the selection became empty.
    void pathChanged(const std::string& ansiFullPath);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const std::string& path, const QString& caption,
                             const QIcon& icon);
    void ListSubfolders(QTreeWidgetItem* node);
};

}  // namespace morvex
