#pragma once
// The package list of the main window as the scan fills it: LV1's rows, the hidden picture Img1 and the icons of
// ImageList1.

#include <QString>
#include <memory>
#include <string>

#include "package/LibraryScan.h"

class QTreeWidgetItem;

namespace morvex {

class TForm1;

class PackageListView : public PackageListSink {
public:
    explicit PackageListView(TForm1& form);
    // Puts the last row in the list, also when the scan ended with a failure.
    ~PackageListView() override;
    PackageListView(const PackageListView&) = delete;
    PackageListView& operator=(const PackageListView&) = delete;

    void AddRow(const std::string& fileName) override;
    void SetVersionText(const std::string& text) override;
    void ShowCard(const Bitmap& card) override;
    void AppendIcon() override;

private:
    void PutRowInList();

    TForm1& form_;
    // A row is filled before it goes in the list, which then hears of it once rather than once for each text and
    // icon; it goes in when the next package's row starts, or when the view ends.
    std::unique_ptr<QTreeWidgetItem> row_;
    // Most packages announce the same version: its text is converted once.
    std::string versionText_;
    QString versionCaption_;
};

}  // namespace morvex
