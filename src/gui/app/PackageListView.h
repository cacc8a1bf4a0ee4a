#pragma once
// The package list of the main window as the scan fills it: LV1's rows, the hidden picture Img1 and the icons of
// ImageList1.

#include "package/LibraryScan.h"

class QTreeWidgetItem;

namespace morvex {

class TForm1;

class PackageListView : public PackageListSink {
public:
    explicit PackageListView(TForm1& form) : form_(form) {}

    void AddRow(const std::string& fileName) override;
    void SetVersionText(const std::string& text) override;
    void ShowCard(const Bitmap& card) override;
    void AppendIcon() override;

private:
    TForm1& form_;
    QTreeWidgetItem* row_ = nullptr;
};

}  // namespace morvex
