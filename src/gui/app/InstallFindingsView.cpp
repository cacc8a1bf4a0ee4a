#include "gui/app/InstallFindingsView.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "gui/app/InstallFindingsTexts.h"
#include "gui/app/LibraryTexts.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/WrappedRows.h"

namespace morvex {

namespace {

// The findings that a copy of the unit under a suffix avoids: the names the mod has already.
bool SuffixAvoids(PreflightKind kind) {
    return kind == PreflightKind::ModelTypeInMod || kind == PreflightKind::DictionaryKeyInNames ||
           kind == PreflightKind::InstalledBefore;
}

std::string SizeText(const std::optional<std::uint64_t>& size) {
    return size ? std::to_string(*size) : LibraryText(findingstext::kAbsent);
}

// A finding's text on one row: a box's line breaks become blanks.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

}  // namespace

InstallFindingsView::InstallFindingsView(QWidget* parent)
    : QWidget(parent), caption_(new QLabel(this)), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("FindingsPanel"));
    caption_->setObjectName(QStringLiteral("FindingsCaption"));
    list_->setObjectName(QStringLiteral("FindingsList"));
    caption_->setBuddy(list_);
    ShowCaption();
    WrapRowsAtListWidth(*list_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(caption_);
    layout->addWidget(list_, 1);
}

void InstallFindingsView::ShowCaption() {
    caption_->setText(ToQString(LibraryText(findingstext::kCaption)));
    list_->setAccessibleName(caption_->text());
}

void InstallFindingsView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowCaption();
}

void InstallFindingsView::AddRow(const std::string& text, bool emphasised) {
    auto* row = new QListWidgetItem(ToQString(text), list_);
    if (emphasised) {
        QFont font = list_->font();
        font.setBold(true);
        row->setFont(font);
    }
}

void InstallFindingsView::Show(const PreflightReport& report) {
    list_->clear();
    const char* summary = !report.installWouldRun   ? findingstext::kRefused
                          : report.findings.empty() ? findingstext::kClear
                                                    : findingstext::kWarnings;
    AddRow(LibraryText(summary), true);
    for (const PreflightFinding& finding : report.findings) {
        std::string text = "- " + OneLine(finding.text);
        if (SuffixAvoids(finding.kind)) text += " " + LibraryText(findingstext::kSeeAdvancedOptions);
        AddRow(text, finding.kind == PreflightKind::InstallCheck);
    }
    if (!report.installWouldRun) return;
    AddRow(LibraryText(findingstext::kFilesHeading), true);
    for (const PreflightFile& file : report.files)
        AddRow(LibraryText(findingstext::kFileLine, {file.path, SizeText(file.before), SizeText(file.after)}));
    for (const std::string& folder : report.newFolders) AddRow(LibraryText(findingstext::kNewFolder, {folder}));
}

void InstallFindingsView::ShowFailure(const std::string& message) {
    list_->clear();
    AddRow(LibraryText(findingstext::kWarnings), true);
    AddRow("- " + OneLine(message), true);
}

}  // namespace morvex
