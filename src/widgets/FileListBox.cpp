/*
 * Lists the plain, visible files of one folder whose names match mask_, sorted without regard to
 * case. SetDirectory gathers and sorts the names first and only then refills the widget, and Items
 * reads them back from its rows.
 */
#include "widgets/FileListBox.h"

#include <algorithm>

#include "platform/FileMask.h"
#include "platform/FileNameCase.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "widgets/AnsiText.h"

namespace morvex {

// Starts at the process's current folder but stays empty until SetDirectory is called.
FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), directory_(GetCurrentDir()) {
    hide();
}

void FileListBox::SetDirectory(const std::string& ansiPath) {
    directory_ = ansiPath;
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(directory_)) {
        if (entry.isFolder || entry.isHidden || !MatchesFileMask(entry.name, mask_)) continue;
        // A pipe or a device under a package's name would hang whoever opens it: plain files only.
        if (!FileExists(JoinPath(directory_, entry.name))) continue;
        names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end(), FileNameLess);

    clear();
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(ToQString(name), this);
        // The row shows converted text; the original bytes are kept beside it, so that Items
        // returns the exact name.
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
    emit changed();
}

std::vector<std::string> FileListBox::Items() const {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count()));
    for (int row = 0; row < count(); ++row) names.push_back(item(row)->data(Qt::UserRole).toByteArray().toStdString());
    return names;
}

}  // namespace morvex
