#pragma once
// The directory list of the folder views (DLB): the path of its folder as a column of open folders, root first and
// each deeper one indented, then that folder's subfolders (hidden ones left out, sorted without regard to case).
// Double-click or Enter on an entry enters it.
//
// Moving follows the navigation rules of the folder views:
// - an empty path changes nothing;
// - the folder already shown, letter case aside, changes nothing: no re-read, no changed();
// - a folder that cannot be entered (missing, no access) is silent and changes nothing, the current folder included;
// - otherwise the process's current folder becomes the new folder, the drive selector shows the drive that holds it,
//   the view is rebuilt, the bound file list re-reads the folder, and changed() is emitted.
//
// At first the list shows the process's working folder and the file list has not read it. The start-up step reads
// it exactly once by navigating and, when that moved nothing, re-reading the file list:
//
//   if (!DLB->SetDirectory(libraryFolder)) FileL->Reread();

#include <QListWidget>
#include <string>
#include <vector>

namespace morvex {

class DriveComboBox;
class FileListBox;

class DirectoryListBox : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kItemHeight = 16;

    explicit DirectoryListBox(QWidget* parent = nullptr);

    // Returns whether the list moved.
    bool SetDirectory(const std::string& ansiPath);
    const std::string& Directory() const { return directory_; }

    void SetFileListBox(FileListBox* fileList) { fileList_ = fileList; }
    FileListBox* FileList() const { return fileList_; }
    // Bound from the drive selector's side: DriveComboBox::SetDirectoryListBox.
    void SetDriveComboBox(DriveComboBox* drives) { drives_ = drives; }

    // What the entries stand for: each entry's full path, the open folders first.
    std::vector<std::string> EntryPaths() const;
    int OpenFolderCount() const { return openFolders_; }
    // Enters the folder of the entry in that row, as a double-click does.
    void EnterRow(int row);

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Rebuild();
    void AddEntry(const std::string& path, const QString& caption, int indent, bool open);

    std::string directory_;
    FileListBox* fileList_ = nullptr;
    DriveComboBox* drives_ = nullptr;
    int openFolders_ = 0;
};

}  // namespace morvex
