#include "gui/app/PackDialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "gui/app/BackgroundWork.h"
#include "gui/app/LibraryTexts.h"
#include "gui/app/PackDialogTexts.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/ModalDialog.h"
#include "gui/widgets/QtPath.h"
#include "gui/widgets/WrappedRows.h"
#include "pack/ModUnit.h"
#include "pack/PackUnit.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

namespace morvex {

namespace {

QString Text(const char* utf8, std::initializer_list<std::string> names = {}) {
    return ToQString(LibraryText(utf8, names));
}

QLineEdit* NewEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

std::string SizeOf(const GatheredFile& file) {
    return IntToStr(static_cast<std::int64_t>(file.size));
}

std::string Count(std::size_t n) {
    return IntToStr(static_cast<std::int64_t>(n));
}

}  // namespace

PackDialog::PackDialog(std::vector<ModEntry> mods, std::string libraryFolder, QWidget* parent)
    : QDialog(parent), mods_(std::move(mods)), libraryFolder_(std::move(libraryFolder)) {
    setObjectName(QStringLiteral("PackDialog"));
    BuildLook();
    connect(ModBox, &QComboBox::activated, this, Guard([this](int index) { ModBoxChange(index); }));
    connect(UnitBox, &QComboBox::activated, this, Guard([this](int index) { UnitBoxChange(index); }));
    connect(PackButton, &QPushButton::clicked, this, Guard([this] { PackButtonClick(); }));
    connect(CloseButton, &QPushButton::clicked, this, [this] { reject(); });
    for (const ModEntry& mod : mods_) ModBox->addItem(ToQString(mod.name));
    if (mods_.empty()) {
        SetStatus(LibraryText(packdialogtext::kNoMods));
        PackButton->setEnabled(false);
    } else {
        ModBoxChange(0);
    }
}

void PackDialog::BuildLook() {
    setWindowTitle(Text(packdialogtext::kCaption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ModBox = new QComboBox(this);
    ModBox->setObjectName(QStringLiteral("ModBox"));
    UnitBox = new QComboBox(this);
    UnitBox->setObjectName(QStringLiteral("UnitBox"));
    TitleEdit = NewEdit("TitleEdit", this);
    SourceModEdit = NewEdit("SourceModEdit", this);
    UnitAuthorEdit = NewEdit("UnitAuthorEdit", this);
    PackAuthorEdit = NewEdit("PackAuthorEdit", this);
    UnitVersionEdit = NewEdit("UnitVersionEdit", this);
    CommentEdit = NewEdit("CommentEdit", this);
    PreviewList = new QListWidget(this);
    PreviewList->setObjectName(QStringLiteral("PreviewList"));
    PreviewList->setMinimumHeight(140);
    WrapRowsAtListWidth(*PreviewList);
    StatusLine = new QLabel(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusLine->setWordWrap(true);
    StatusLine->setMinimumHeight(36);
    PackButton = new QPushButton(Text(packdialogtext::kPackButton), this);
    PackButton->setObjectName(QStringLiteral("PackButton"));
    PackButton->setDefault(true);
    CloseButton = new QPushButton(Text(packdialogtext::kCloseButton), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto* form = new QFormLayout;
    const std::pair<const char*, QWidget*> rows[] = {{packdialogtext::kMod, ModBox},
                                                     {packdialogtext::kUnit, UnitBox},
                                                     {packdialogtext::kTitle, TitleEdit},
                                                     {packdialogtext::kSourceMod, SourceModEdit},
                                                     {packdialogtext::kUnitAuthor, UnitAuthorEdit},
                                                     {packdialogtext::kPackAuthor, PackAuthorEdit},
                                                     {packdialogtext::kUnitVersion, UnitVersionEdit},
                                                     {packdialogtext::kComment, CommentEdit}};
    for (const auto& [label, field] : rows) {
        // A label with its buddy: assistive technology reads the field by it.
        auto* caption = new QLabel(Text(label), this);
        caption->setBuddy(field);
        field->setAccessibleName(caption->text());
        form->addRow(caption, field);
    }
    auto* previewCaption = new QLabel(Text(packdialogtext::kPreview), this);
    previewCaption->setBuddy(PreviewList);
    PreviewList->setAccessibleName(previewCaption->text());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PackButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(previewCaption);
    layout->addWidget(PreviewList, 1);
    layout->addWidget(StatusLine);
    layout->addLayout(buttons);
    resize(560, 520);
}

void PackDialog::SetStatus(const std::string& text) {
    StatusLine->setText(ToQString(text));
    // The status line tells its changes to assistive technology, as a status bar does.
    QAccessibleEvent changed(StatusLine, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void PackDialog::ModBoxChange(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= mods_.size()) return;
    const ModEntry& mod = mods_[static_cast<std::size_t>(index)];
    ModBox->setCurrentIndex(index);
    // The same source mod the command line writes by default.
    SourceModEdit->setText(ToQString(mod.name.empty() ? LastComponent(mod.folder) : mod.name));
    UnitBox->clear();
    PreviewList->clear();
    units_.clear();
    PackButton->setEnabled(false);
    try {
        units_ = ListModUnits(mod.folder);
    } catch (const Exception& failure) {
        SetStatus(failure.Message());
        return;
    }
    for (const ListedUnit& unit : units_)
        UnitBox->addItem(Text(packdialogtext::kUnitRow, {unit.unitType, unit.dictName}));
    SetStatus({});
    if (!units_.empty()) UnitBoxChange(0);
}

void PackDialog::UnitBoxChange(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= units_.size()) return;
    UnitBox->setCurrentIndex(index);
    PreviewList->clear();
    PackButton->setEnabled(false);
    ModUnit unit;
    try {
        unit = GatherModUnit(mods_.at(static_cast<std::size_t>(ModBox->currentIndex())).folder,
                             units_[static_cast<std::size_t>(index)].unitType);
    } catch (const Exception& failure) {
        // What the mod lacks for a whole package, named as the packer names it; nothing can be packed.
        PreviewList->addItem(ToQString(failure.Message()));
        SetStatus(LibraryText(packdialogtext::kNotPacked));
        return;
    }
    TitleEdit->setText(ToQString(unit.nameText));
    const auto add = [this](const char* text, std::initializer_list<std::string> names) {
        PreviewList->addItem(Text(text, names));
    };
    // The files by their place in the mod, as the mod's own lines name them.
    const std::string root = mods_.at(static_cast<std::size_t>(ModBox->currentIndex())).folder + "\\";
    const auto inMod = [&root](const GatheredFile& file) {
        return file.path.compare(0, root.size(), root) == 0 ? file.path.substr(root.size()) : file.path;
    };
    add(packdialogtext::kPreviewUnit, {unit.unitType, unit.dictName});
    add(packdialogtext::kPreviewModel, {unit.modelName, unit.skeletonName});
    add(packdialogtext::kPreviewFile, {inMod(unit.model), SizeOf(unit.model)});
    for (const GatheredFaction& faction : unit.factions) {
        add(packdialogtext::kPreviewFaction, {faction.name});
        for (const GatheredFile* file : {&faction.texture, &faction.unitCard, &faction.infoCard})
            add(packdialogtext::kPreviewFile, {"    " + inMod(*file), SizeOf(*file)});
    }
    add(packdialogtext::kPreviewLines,
        {Count(unit.unitEntryLines.size()), Count(unit.modelEntryLines.size()), Count(unit.unitNameLines.size())});
    add(packdialogtext::kPreviewLeftOut, {});
    SetStatus({});
    PackButton->setEnabled(true);
}

QString PackDialog::AskWhereToSave(const std::string& dictName) const {
    QFileDialog save(const_cast<PackDialog*>(this), Text(packdialogtext::kSaveCaption));
    save.setObjectName(QStringLiteral("PackSaveDialog"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setNameFilter(Text(packdialogtext::kSaveFilter));
    save.setDefaultSuffix(QStringLiteral("morvex"));
    save.setDirectory(ToQtPath(libraryFolder_));
    save.selectFile(ToQString(dictName + ".morvex"));
    if (ShowModal(save) != QDialog::Accepted || save.selectedFiles().isEmpty()) return {};
    return save.selectedFiles().front();
}

void PackDialog::PackButtonClick() {
    if (packing_ || units_.empty() || UnitBox->currentIndex() < 0) return;
    const ListedUnit& unit = units_.at(static_cast<std::size_t>(UnitBox->currentIndex()));
    const QString chosen = AskWhereToSave(unit.dictName.empty() ? unit.unitType : unit.dictName);
    if (chosen.isEmpty()) return;
    const std::string output = ToUtf8(chosen);
    const std::string modFolder = mods_.at(static_cast<std::size_t>(ModBox->currentIndex())).folder;
    PackLabels labels;
    if (!TitleEdit->text().isEmpty()) labels.title = ToUtf8(TitleEdit->text());
    labels.sourceMod = ToUtf8(SourceModEdit->text());
    labels.unitAuthor = ToUtf8(UnitAuthorEdit->text());
    labels.packAuthor = ToUtf8(PackAuthorEdit->text());
    labels.unitVersion = ToUtf8(UnitVersionEdit->text());
    labels.comment = ToUtf8(CommentEdit->text());
    const std::string unitType = unit.unitType;

    packing_ = true;
    for (QWidget* control : {static_cast<QWidget*>(PackButton), static_cast<QWidget*>(CloseButton)})
        control->setEnabled(false);
    SetStatus(LibraryText(packdialogtext::kPacking));
    std::optional<std::string> failed;
    try {
        RunInBackground([&] { PackUnit(modFolder, unitType, labels, output); });
    } catch (const Exception& failure) {
        failed = failure.Message();
    }
    packing_ = false;
    PackButton->setEnabled(true);
    CloseButton->setEnabled(true);
    if (failed) {
        SetStatus(LibraryText(packdialogtext::kNotPacked));
        ShowErrorBox(*failed);
        return;
    }
    SetStatus(LibraryText(packdialogtext::kPacked, {output}));
    emit packed(chosen);
}

void PackDialog::reject() {
    // The package is written whole or not at all; the dialog waits for the end.
    if (!packing_) QDialog::reject();
}

}  // namespace morvex
