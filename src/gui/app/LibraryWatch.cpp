#include "gui/app/LibraryWatch.h"

#include <QApplication>

#include "gui/widgets/FileListBox.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/QtPath.h"

namespace morvex {

LibraryWatch::LibraryWatch(FileListBox& files, std::function<void()> rescan, QObject* parent)
    : QObject(parent), files_(files), rescan_(std::move(rescan)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMilliseconds);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Changed(); });
    connect(&quiet_, &QTimer::timeout, this, [this] { Settled(); });
}

void LibraryWatch::FolderRead() {
    const QStringList watched = watcher_.directories();
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    const QString folder = ToQtPath(files_.Directory());
    if (!folder.isEmpty()) watcher_.addPath(folder);
}

void LibraryWatch::Changed() {
    // Every change of the burst puts the rescan off again.
    quiet_.start();
}

void LibraryWatch::Settled() {
    // Not inside a scan that is running, nor under a dialog that works on what the list shows: the rescan waits for
    // its end.
    if (scanning_ || QApplication::activeModalWidget() != nullptr) {
        quiet_.start();
        return;
    }
    scanning_ = true;
    Guarded(rescan_);
    scanning_ = false;
}

}  // namespace morvex
