#pragma once
// Where the packages' units are installed, from the install history: the package list marks the rows of packages
// whose unit is in a mod now, and the details name those mods with the date of each install. The history is read by
// the core's own reader, as the history dialog and the command line read it.

#include <string>
#include <vector>

#include "history/InstallRecord.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvex {

class InstalledPackages {
public:
    // A history that cannot be read marks nothing: the history dialog tells what is wrong with it.
    explicit InstalledPackages(const std::string& exeFolder);

    // The installs of the package file of this name (letter case aside) that are in their mods now, oldest first.
    std::vector<InstallRecord> Of(const std::string& packageFile) const;

private:
    History history_;
};

// Marks each row of the list whose package is installed (an overlay on its icon and a tooltip naming the mods) and
// takes the mark off the others.
void MarkInstalledRows(QTreeWidget& list, const InstalledPackages& installed);
// The details' line for the package file.
void ShowInstalledIn(QLabel& label, const InstalledPackages& installed, const std::string& packageFile);

}  // namespace morvex
