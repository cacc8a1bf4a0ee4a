#include "gui/app/Unit2.h"

#include <QFont>
#include <QKeyEvent>
#include <QTreeWidgetItem>

#include "gui/app/InterfaceTranslation.h"
#include "gui/app/ProgramSettings.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/DesktopFolder.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/PixelFont.h"
#include "gui/widgets/ScreenCentre.h"
#include "gui/widgets/ShellTreeView.h"
#include "gui/widgets/TabScrollNames.h"
#include "history/InstallRecord.h"
#include "install/InstallTexts.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "settings/InterfaceLanguage.h"
#include "settings/ModFolderFiles.h"
#include "ui_Unit2.h"

namespace morvex {

TForm2* Form2 = nullptr;

namespace {

const char* const kFolderDoesNotExist = MORVEX_TEXT("morvex", "Папка не существует. Задайте правильный путь.");

// The language box's rows, in order.
const char* const kLanguageChoices[] = {kLanguageSystem, kLanguageRussian, kLanguageEnglish};

int LanguageIndex(const std::string& choice) {
    for (int i = 0; i < static_cast<int>(std::size(kLanguageChoices)); ++i)
        if (choice == kLanguageChoices[i]) return i;
    return 0;
}
// The mod's name and its folder: a second row would install into the same files under another name.
const char* const kFolderListedAlready =
    MORVEX_TEXT("morvex", "Папка %s уже есть в списке: это мод \"%s\". Второй раз её добавить нельзя.");
// The folder, then the missing files one a line.
const char* const kFolderIsNoMod = MORVEX_TEXT(
    "morvex",
    "В папке %s нет файлов мода:\r%s\rПапка добавлена в список, но внедрить юнит в неё можно будет, только когда "
    "эти файлы в ней появятся. Если папка выбрана по ошибке, удалите её из списка.");

}  // namespace

TForm2::TForm2(std::string optionsPath, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TForm2>()),
      optionsPath_(std::move(optionsPath)),
      exeFolder_(FolderOf(optionsPath_)) {
    setObjectName(QStringLiteral("Form2"));
    ui->setupUi(this);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(745, 535);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->ListView1->setColumnWidth(0, 140);
    ui->ListView1->setColumnWidth(1, 300);
    QIcon wasteBin(QStringLiteral(":/pictures/waste-bin.png"));
    wasteBin.addFile(QStringLiteral(":/pictures/waste-bin-disabled.png"), {}, QIcon::Disabled);
    ui->BitBtn1->setIcon(wasteBin);

    connect(ui->Button1, &QPushButton::clicked, this, Guard([this] { Button1Click(); }));
    connect(ui->Button2, &QPushButton::clicked, this, Guard([this] { Button2Click(); }));
    connect(ui->BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
    connect(ui->ShellTreeView1, &ShellTreeView::pathChanged, this,
            Guard([this](const std::string& path) { ShellTreeView1Change(path); }));
    connect(ui->ShellTreeView2, &ShellTreeView::pathChanged, this,
            Guard([this](const std::string& path) { ShellTreeView2Change(path); }));
    connect(ui->ListView1, &QTreeWidget::currentItemChanged, this,
            Guard([this](QTreeWidgetItem* row) { ShowModFolder(row); }));
    // Each tree selects its desktop root as it is built; that first selection fills Edit1 and Edit2.
    ui->ShellTreeView1->Build();
    ui->ShellTreeView2->Build();
    ui->ComboBox1->setCurrentIndex(LanguageIndex(LanguageSetting(exeFolder_)));
    connect(ui->ComboBox1, &QComboBox::activated, this, Guard([this](int index) { ComboBox1Change(index); }));
}

TForm2::~TForm2() = default;

std::string TForm2::LibraryFolder() const {
    return ToUtf8(ui->Edit1->text());
}

std::vector<ModEntry> TForm2::ModList() const {
    std::vector<ModEntry> mods;
    for (int i = 0; i < ui->ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = ui->ListView1->topLevelItem(i);
        mods.push_back({ToUtf8(row->text(0)), ToUtf8(row->text(1))});
    }
    return mods;
}

// The list view given as parent appends the row and owns it. Text edited in place is what ModList
// later returns.
void TForm2::AddModRow(const ModEntry& mod) {
    auto* row = new QTreeWidgetItem(ui->ListView1, {ToQString(mod.name), ToQString(mod.folder)});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
}

void TForm2::FormCreate() {
    // Declared outside the try block so that the handler can still show what was read before the
    // exception.
    OptionsFileContent content;
    // What was read before a failure stays in the dialog; the failure itself goes on to the failure box.
    const auto apply = [&] {
        // Without a saved folder, Edit1 keeps the desktop root from the constructor.
        if (content.libraryFolder) ui->Edit1->setText(ToQString(*content.libraryFolder));
        ui->ListView1->clear();
        for (const ModEntry& mod : content.mods) AddModRow(mod);
    };
    try {
        ReadOptionsFile(optionsPath_, content);
    } catch (...) {
        apply();
        throw;
    }
    apply();
}

// Writing comes first: an exception from it skips accept, and the dialog stays open with the
// user's entries.
void TForm2::Button1Click() {
    WriteOptionsFile(optionsPath_, LibraryFolder(), ModList());
    accept();
}

void TForm2::Button2Click() {
    const std::string folder = ToUtf8(ui->Edit2->text());
    if (!DirectoryExists(folder)) {
        ShowErrorBox(InstallText(kFolderDoesNotExist));
        return;
    }
    const std::string resolved = OptionsFolder(exeFolder_, folder);
    for (const ModEntry& mod : ModList()) {
        if (SameModFolder(OptionsFolder(exeFolder_, mod.folder), resolved)) {
            ShowErrorBox(InstallText(kFolderListedAlready, {folder, mod.name}));
            return;
        }
    }
    AddModRow({ToUtf8(ui->Edit3->text()), folder});
    const std::vector<std::string> missing = MissingModFiles(resolved);
    if (!missing.empty()) {
        std::string lines;
        for (const std::string& file : missing) lines += file + "\r";
        ShowInformationBox(InstallText(kFolderIsNoMod, {folder, lines}));
    }
}

// In Qt an item can be current without being selected, so both are checked. Deleting the item also
// takes it out of the tree.
void TForm2::BitBtn1Click() {
    QTreeWidgetItem* row = ui->ListView1->currentItem();
    if (row == nullptr || !row->isSelected()) return;
    delete row;
}

void TForm2::ShellTreeView1Change(const std::string& path) {
    ui->Edit1->setText(ToQString(path));
}
void TForm2::ShellTreeView2Change(const std::string& path) {
    ui->Edit2->setText(ToQString(path));
}

void TForm2::ComboBox1Change(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kLanguageChoices))) return;
    SaveLanguageSetting(exeFolder_, kLanguageChoices[index]);
    ApplyInterfaceLanguage(exeFolder_, kLanguageChoices[index]);
}

void TForm2::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The form's texts come back; the rows, the folders and the choice are the user's and stay, and so does a mod
    // name the user typed (the form's own one is a text of the form, in the new language).
    const int choice = ui->ComboBox1->currentIndex();
    const QString library = ui->Edit1->text(), folder = ui->Edit2->text(), mod = ui->Edit3->text();
    const bool modTyped = ui->Edit3->isModified();
    ui->retranslateUi(this);
    RenameTabScrollButtons(*this);
    ui->ComboBox1->setCurrentIndex(choice);
    ui->Edit1->setText(library);
    ui->Edit2->setText(folder);
    if (modTyped) {
        ui->Edit3->setText(mod);
        ui->Edit3->setModified(true);
    }
}

void TForm2::setVisible(bool visible) {
    if (visible && !isVisible()) {
        CentreOnScreen(*this);
        ui->ShellTreeView1->ShowPath(OptionsFolder(exeFolder_, LibraryFolder()));
        ShowModFolder(ui->ListView1->currentItem());
    }
    QDialog::setVisible(visible);
}

void TForm2::ShowModFolder(const QTreeWidgetItem* row) {
    if (row == nullptr) return;
    ui->ShellTreeView2->ShowPath(OptionsFolder(exeFolder_, ToUtf8(row->text(1))));
}

void TForm2::reject() {
    Guarded([this] { Button1Click(); });
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace morvex
