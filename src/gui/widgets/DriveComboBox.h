#pragma once
// The drive selector of the folder views (DriveComboBox1): the volumes of the machine (see Volumes.h), bound to a
// directory list. Choosing a drive moves the list to that drive's current folder: the folder the list last showed
// on that drive, else the drive's root. When neither can be entered nothing moves and the selector goes back to the
// drive of the list's folder. When the list moves, the selector shows the drive that holds its new folder.

#include <QComboBox>
#include <map>
#include <string>
#include <vector>

namespace morvex {

class DirectoryListBox;

class DriveComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    // Binds both ways and selects the drive of the list's folder.
    void SetDirectoryListBox(DirectoryListBox* list);

    // Selects the drive that holds folder (the longest volume that is a prefix of it) and remembers folder as that
    // drive's current folder. Moves nothing.
    void SetDrive(const std::string& folder);
    // The root of the selected drive; "" when none is selected.
    std::string Drive() const;

    // What the user's choice of the drive in that row does.
    void ChooseDrive(int row);

    // Reads the volumes of the machine again; done each time the list drops down.
    void Refresh();
    // Replaces the volumes; for a machine whose volumes a test sets up.
    void SetDrives(const std::vector<std::string>& roots);

protected:
    void showPopup() override;

private:
    std::vector<std::string> drives_;
    std::map<std::string, std::string> currentFolders_;  // drive root -> folder shown last on it
    DirectoryListBox* list_ = nullptr;
};

}  // namespace morvex
