/*
 * Reads the matching names of a folder into rows and returns them through Items. SetDirectory does
 * all the reading, Reread included; the constructor only notes the current folder.
 */
#include "gui/widgets/FileListBox.h"

#include "gui/widgets/AnsiText.h"
#include "platform/FileList.h"
#include "platform/FileSystem.h"

namespace morvex {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), directory_(GetCurrentDir()) {
    hide();
}

void FileListBox::SetDirectory(const std::string& ansiPath) {
    directory_ = ansiPath;
    clear();
    for (const std::string& name : ListFiles(directory_, mask_)) {
        // Filled before it joins the list, so that the list hears of each name once.
        auto* item = new QListWidgetItem(ToQString(name));
        // The name's own bytes are stored beside the caption, so Items returns what ListFiles
        // gave, whatever the conversion for display did.
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        addItem(item);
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
