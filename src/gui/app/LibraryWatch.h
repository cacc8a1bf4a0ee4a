#pragma once
// Keeps the package list up with its folder while the window is open: the system's file watching tells of files
// added, removed or renamed there, and one rescan follows each burst of changes. A rescan keeps the selected row
// selected without reading its package again, so that the text blocks the user may have edited stay as they are.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>

namespace morvex {

class FileListBox;

class LibraryWatch : public QObject {
    Q_OBJECT

public:
    // rescan reads the list's folder again (the main window's own rescan, with its selection kept).
    LibraryWatch(FileListBox& files, std::function<void()> rescan, QObject* parent = nullptr);

    // Watches the folder the list has just read, in place of the one before.
    void FolderRead();

    // How long a burst of changes is waited out before its one rescan.
    static constexpr int kQuietMilliseconds = 300;

private:
    void Changed();
    void Settled();

    FileListBox& files_;
    std::function<void()> rescan_;
    QFileSystemWatcher watcher_;
    QTimer quiet_;
    bool scanning_ = false;
};

}  // namespace morvex
