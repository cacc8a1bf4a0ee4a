#include "gui/app/PackageDetailsView.h"

#include <QLabel>

#include "gui/app/LibraryTexts.h"
#include "gui/imaging/QtImage.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/TextBlockMemo.h"

namespace morvex {

namespace {

// Captions that size themselves to their text; the comment keeps its fixed, word-wrapped box.
void SetAutoSizedCaption(QLabel* label, const std::string& text) {
    label->setText(ToQString(text));
    // Comes after setText because it measures the new text; a longer caption would otherwise be
    // cut at the old width.
    label->adjustSize();
}

}  // namespace

void PackageDetailsView::SetCaption(DetailsCaption caption, const std::string& text) {
    switch (caption) {
        case DetailsCaption::UnitTitle:
            SetAutoSizedCaption(controls_.title, text);
            break;
        case DetailsCaption::SourceMod:
            SetAutoSizedCaption(controls_.sourceMod, text);
            break;
        case DetailsCaption::UnitAuthor:
            SetAutoSizedCaption(controls_.unitAuthor, text);
            break;
        case DetailsCaption::PackAuthor:
            SetAutoSizedCaption(controls_.packAuthor, text);
            break;
        case DetailsCaption::UnitVersion:
            SetAutoSizedCaption(controls_.unitVersion, text);
            break;
        case DetailsCaption::Comment:
            controls_.comment->setText(ToQString(text));
            break;
    }
}

void PackageDetailsView::ShowInfoCard(const Bitmap& card) {
    // Drawn unscaled from the top-left corner of the 160 x 210 box; the fourth byte is no transparency.
    controls_.infoCard->setPixmap(QPixmap::fromImage(ToQImage(card).convertToFormat(QImage::Format_RGB32)));
}

void PackageDetailsView::ClearTextBlocks() {
    controls_.modelEntry->Clear();
    controls_.unitEntry->Clear();
    controls_.unitNames->Clear();
}

TextBlockMemo* PackageDetailsView::Memo(TextBlockKind block) const {
    switch (block) {
        case TextBlockKind::ModelEntry:
            return controls_.modelEntry;
        case TextBlockKind::UnitEntry:
            return controls_.unitEntry;
        case TextBlockKind::UnitNames:
            break;
    }
    return controls_.unitNames;
}

void PackageDetailsView::AddLine(TextBlockKind block, const std::string& line) {
    Memo(block)->AddLine(line);
}

void PackageDetailsView::SetFactionList(const std::string& text) {
    SetAutoSizedCaption(controls_.factionList, text);
}

void PackageDetailsView::ShowUnreadable(const std::string& fileName, const std::string& message) {
    const std::string noData = LibraryText(librarytext::kNoData);
    for (const DetailsCaption caption : {DetailsCaption::SourceMod, DetailsCaption::UnitAuthor,
                                         DetailsCaption::PackAuthor, DetailsCaption::UnitVersion})
        SetCaption(caption, noData);
    SetCaption(DetailsCaption::UnitTitle, fileName);
    SetCaption(DetailsCaption::Comment, LibraryText(librarytext::kUnreadableDetails, {FailureBoxText(message)}));
    controls_.infoCard->clear();
    SetFactionList(noData);
    ClearTextBlocks();
}

}  // namespace morvex
