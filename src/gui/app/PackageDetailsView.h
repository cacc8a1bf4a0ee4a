#pragma once
// The details of the selected package in the main window, the install dialog's faction list and the text blocks.

#include "package/PackageDetails.h"

class QLabel;

namespace morvex {

class TForm1;
class TForm3;
class TextBlockMemo;

class PackageDetailsView : public PackageDetailsSink {
public:
    // The faction list belongs to the install dialog, which reads it when it installs.
    PackageDetailsView(TForm1& form, TForm3& installDialog) : form_(form), installDialog_(installDialog) {}

    void SetCaption(DetailsCaption caption, const std::string& text) override;
    void ShowInfoCard(const Bitmap& card) override;
    void ClearFactions() override;
    void AddFaction(const std::string& faction) override;
    void ClearTextBlocks() override;
    void AddLine(TextBlockKind block, const std::string& line) override;
    void SetFactionList(const std::string& text) override;

    // In place of a package that could not be read: every caption, picture, faction and text block emptied, the file
    // name as the title and the failure's message as the comment.
    void ShowUnreadable(const std::string& fileName, const std::string& message);

private:
    TextBlockMemo* Memo(TextBlockKind block) const;

    TForm1& form_;
    TForm3& installDialog_;
};

}  // namespace morvex
