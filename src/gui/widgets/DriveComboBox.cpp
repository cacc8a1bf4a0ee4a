/*
 * Keeps a selector of volume roots and a directory list in step. A user's choice goes through
 * ChooseDrive to the list, and the list reports its own moves back through SetDrive, which only
 * selects and remembers, so the two do not call each other in a circle. Row numbers index drives_,
 * so SetDrives replaces the rows and the vector together.
 */
#include "gui/widgets/DriveComboBox.h"

#include <QSignalBlocker>
#include <QStyle>

#include "gui/widgets/AnsiText.h"
#include "gui/widgets/DirectoryListBox.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/Volumes.h"

namespace morvex {

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    // activated comes only from the user's choice, not from setCurrentIndex, so selecting a row in
    // code starts no move.
    connect(this, &QComboBox::activated, this, Guard([this](int row) { ChooseDrive(row); }));
    Refresh();
}

void DriveComboBox::SetDirectoryListBox(DirectoryListBox* list) {
    list_ = list;
    if (list_ == nullptr) return;
    list_->SetDriveComboBox(this);
    SetDrive(list_->Directory());
}

void DriveComboBox::SetDrive(const std::string& folder) {
    const int row = VolumeHolding(drives_, folder);
    // A folder on no listed volume leaves both the selection and the remembered folders as they
    // were.
    if (row < 0) return;
    currentFolders_[drives_[static_cast<std::size_t>(row)]] = folder;
    const QSignalBlocker quiet(this);
    setCurrentIndex(row);
}

std::string DriveComboBox::Drive() const {
    const int row = currentIndex();
    return row >= 0 && static_cast<std::size_t>(row) < drives_.size() ? drives_[static_cast<std::size_t>(row)] : "";
}

void DriveComboBox::ChooseDrive(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= drives_.size() || list_ == nullptr) return;
    const std::string& root = drives_[static_cast<std::size_t>(row)];
    const auto remembered = currentFolders_.find(root);
    if (remembered != currentFolders_.end()) list_->SetDirectory(remembered->second);
    if (VolumeHolding(drives_, list_->Directory()) != row) list_->SetDirectory(root);
    // Either the list moved and selected this drive itself, or it stayed and its own drive shows again.
    SetDrive(list_->Directory());
}

void DriveComboBox::Refresh() {
    SetDrives(MountedVolumes());
}

void DriveComboBox::SetDrives(const std::vector<std::string>& roots) {
    const QSignalBlocker quiet(this);
    drives_ = roots;
    clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const std::string& root : drives_) addItem(icon, ToQString(root));
    // clear() dropped the selection, so it is set again from the list's folder. currentFolders_ is
    // kept, so a volume that disappears and returns still has its folder.
    if (list_ != nullptr) SetDrive(list_->Directory());
}

void DriveComboBox::showPopup() {
    Refresh();
    QComboBox::showPopup();
}

}  // namespace morvex
