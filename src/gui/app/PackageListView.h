#pragma once
// The package list of the main window as the scan fills it: LV1's rows, the hidden picture Img1 and the icons of
// ImageList1.

#include <QList>
#include <QPixmap>
#include <QString>
#include <string>

#include "package/LibraryScan.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvex {

// The main window's controls the scan fills.
struct PackageListControls {
    QTreeWidget* list = nullptr;      // LV1
    QLabel* lastCard = nullptr;       // Img1, never shown
    QList<QPixmap>* icons = nullptr;  // ImageList1, 48 x 64
};

class PackageListView : public PackageListSink {
public:
    explicit PackageListView(const PackageListControls& controls);
    // Puts the rows in the list and the last card shown in Img1, also when the scan ended with a failure.
    ~PackageListView() override;
    PackageListView(const PackageListView&) = delete;
    PackageListView& operator=(const PackageListView&) = delete;

    void AddRow(const std::string& fileName) override;
    void SetVersionText(const std::string& text) override;
    void ShowCard(const Bitmap& card) override;
    void AppendIcon() override;
    void MarkUnreadable(const std::string& message) override;

    static bool IsUnreadable(const QTreeWidgetItem& row);
    // The message of a row marked unreadable.
    static QString UnreadableMessage(const QTreeWidgetItem& row);

private:
    PackageListControls controls_;
    // The rows are filled first and join the list together when the scan ends, so that the list and its view hear of
    // them once rather than once for each row, text and icon. The scan runs without the event loop: nothing is
    // drawn before they are in.
    QList<QTreeWidgetItem*> rows_;
    // Likewise the hidden picture Img1 takes only the last card shown.
    QPixmap card_;
    bool cardShown_ = false;
    // Most packages announce the same version: its text is converted once.
    std::string versionText_;
    QString versionCaption_;
};

}  // namespace morvex
