#pragma once
// The details of the selected package in the main window: its captions, its information card, its faction list and
// its text blocks.

#include "package/PackageDetails.h"

class QLabel;

namespace morvex {

class TextBlockMemo;

// The main window's controls the details fill.
struct PackageDetailsControls {
    QLabel* title = nullptr;              // Label1
    QLabel* sourceMod = nullptr;          // StaticText6
    QLabel* unitAuthor = nullptr;         // StaticText4
    QLabel* packAuthor = nullptr;         // StaticText8
    QLabel* unitVersion = nullptr;        // StaticText2
    QLabel* comment = nullptr;            // Label2
    QLabel* infoCard = nullptr;           // Image1
    QLabel* factionList = nullptr;        // StaticText11
    TextBlockMemo* modelEntry = nullptr;  // Memo1
    TextBlockMemo* unitEntry = nullptr;   // Memo2
    TextBlockMemo* unitNames = nullptr;   // Memo3
};

class PackageDetailsView : public PackageDetailsSink {
public:
    explicit PackageDetailsView(const PackageDetailsControls& controls) : controls_(controls) {}

    void SetCaption(DetailsCaption caption, const std::string& text) override;
    void ShowInfoCard(const Bitmap& card) override;
    void ClearTextBlocks() override;
    void AddLine(TextBlockKind block, const std::string& line) override;
    void SetFactionList(const std::string& text) override;

    // In place of a package that could not be read: every caption, picture, faction and text block emptied, the file
    // name as the title and the failure's message as the comment.
    void ShowUnreadable(const std::string& fileName, const std::string& message);

private:
    TextBlockMemo* Memo(TextBlockKind block) const;

    PackageDetailsControls controls_;
};

}  // namespace morvex
