#pragma once
// The hidden file list of the folder views (FileL): the bare names of the plain files of one folder that match its
// mask, hidden files left out, sorted without regard to letter case. The directory list it is bound to hands it
// every new folder; after every read it emits changed().

#include <QListWidget>
#include <string>
#include <vector>

namespace morvex {

class FileListBox : public QListWidget {
    Q_OBJECT

public:
    // Starts hidden, at the process's current folder, with the mask "*.morvex" and nothing read yet.
    explicit FileListBox(QWidget* parent = nullptr);

    // Reads the folder at once, even when it is the folder read last, then emits changed(). A folder that cannot
    // be read gives an empty list.
    void SetDirectory(const std::string& ansiPath);
    // Reads the current folder again.
    void Reread() { SetDirectory(directory_); }
    const std::string& Directory() const { return directory_; }

    const std::string& Mask() const { return mask_; }

    // The bare names, in list order.
    std::vector<std::string> Items() const;

signals:
    void changed();

private:
    std::string directory_;
    std::string mask_ = "*.morvex";
};

}  // namespace morvex
