#include "gui/app/PackageDetailsView.h"

#include <QListWidget>

#include "gui/app/LibraryTexts.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit3.h"
#include "gui/imaging/QtImage.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/TextBlockMemo.h"
#include "ui_Unit1.h"

namespace morvex {

namespace {

// Captions that size themselves to their text; the comment keeps its fixed, word-wrapped box.
void SetAutoSizedCaption(QLabel* label, const std::string& text) {
    label->setText(ToQString(text));
    label->adjustSize();
}

}  // namespace

void PackageDetailsView::SetCaption(DetailsCaption caption, const std::string& text) {
    Ui::TForm1& ui = *form_.ui;
    switch (caption) {
        case DetailsCaption::UnitTitle:
            SetAutoSizedCaption(ui.Label1, text);
            break;
        case DetailsCaption::SourceMod:
            SetAutoSizedCaption(ui.StaticText6, text);
            break;
        case DetailsCaption::UnitAuthor:
            SetAutoSizedCaption(ui.StaticText4, text);
            break;
        case DetailsCaption::PackAuthor:
            SetAutoSizedCaption(ui.StaticText8, text);
            break;
        case DetailsCaption::UnitVersion:
            SetAutoSizedCaption(ui.StaticText2, text);
            break;
        case DetailsCaption::Comment:
            ui.Label2->setText(ToQString(text));
            break;
    }
}

void PackageDetailsView::ShowInfoCard(const Bitmap& card) {
    // Drawn unscaled from the top-left corner of the 160 x 210 box; the fourth byte is no transparency.
    form_.ui->Image1->setPixmap(QPixmap::fromImage(ToQImage(card).convertToFormat(QImage::Format_RGB32)));
}

void PackageDetailsView::ClearFactions() {
    installDialog_.ListBox1->clear();
}

void PackageDetailsView::AddFaction(const std::string& faction) {
    installDialog_.ListBox1->addItem(ToQString(faction));
}

void PackageDetailsView::ClearTextBlocks() {
    form_.ui->Memo1->Clear();
    form_.ui->Memo2->Clear();
    form_.ui->Memo3->Clear();
}

TextBlockMemo* PackageDetailsView::Memo(TextBlockKind block) const {
    switch (block) {
        case TextBlockKind::ModelEntry:
            return form_.ui->Memo1;
        case TextBlockKind::UnitEntry:
            return form_.ui->Memo2;
        case TextBlockKind::UnitNames:
            break;
    }
    return form_.ui->Memo3;
}

void PackageDetailsView::AddLine(TextBlockKind block, const std::string& line) {
    Memo(block)->AddLine(line);
}

void PackageDetailsView::SetFactionList(const std::string& text) {
    SetAutoSizedCaption(form_.ui->StaticText11, text);
}

void PackageDetailsView::ShowUnreadable(const std::string& fileName, const std::string& message) {
    const std::string noData = LibraryText(librarytext::kNoData);
    for (const DetailsCaption caption : {DetailsCaption::SourceMod, DetailsCaption::UnitAuthor,
                                         DetailsCaption::PackAuthor, DetailsCaption::UnitVersion})
        SetCaption(caption, noData);
    SetCaption(DetailsCaption::UnitTitle, fileName);
    SetCaption(DetailsCaption::Comment, LibraryText(librarytext::kUnreadableDetails, {FailureBoxText(message)}));
    form_.ui->Image1->clear();
    ClearFactions();
    SetFactionList(noData);
    ClearTextBlocks();
}

}  // namespace morvex
