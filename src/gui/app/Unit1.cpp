#include "gui/app/Unit1.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/app/InstalledMarks.h"
#include "gui/app/LastInstallRestore.h"
#include "gui/app/LibraryTexts.h"
#include "gui/app/LibraryWatch.h"
#include "gui/app/PackDialog.h"
#include "gui/app/PackDialogTexts.h"
#include "gui/app/PackageDetailsView.h"
#include "gui/app/PackageFilter.h"
#include "gui/app/PackageListView.h"
#include "gui/app/ProgramTexts.h"
#include "gui/app/ScanFailuresBox.h"
#include "gui/app/UnfinishedInstall.h"
#include "gui/app/Unit2.h"
#include "gui/app/Unit3.h"
#include "gui/app/Unit4.h"
#include "gui/app/Unit5.h"
#include "gui/widgets/Anchors.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/BusyCursor.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/ModalDialog.h"
#include "gui/widgets/PixelFont.h"
#include "gui/widgets/ReadableColours.h"
#include "gui/widgets/ScreenFit.h"
#include "gui/widgets/TabScrollNames.h"
#include "history/InstallRecord.h"
#include "install/BackupLog.h"
#include "install/InstallTexts.h"
#include "install/TempExtraction.h"
#include "journal/InstallJournal.h"
#include "platform/CodePage.h"
#include "platform/FileNameCase.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "settings/OptionsFile.h"
#include "settings/ProgramFolders.h"
#include "ui_Unit1.h"

namespace morvex {

TForm1* Form1 = nullptr;

namespace {

const char* const kNoUnitSelected = MORVEX_TEXT("morvex", "Юнит не выбран.");
const char* const kNoTargetMods = MORVEX_TEXT("morvex", "Моды для внедрения не заданы. Необходима настройка.");
const char* const kPackageNotReadWhole =
    MORVEX_TEXT("morvex", "Пакет юнита не удалось прочитать полностью, внедрить его нельзя. Выберите другой пакет.");
const char* const kInstallStillRunning =
    MORVEX_TEXT("morvex", "Идёт внедрение юнита. Программу можно будет закрыть, когда оно закончится.");
const char* const kBackupSavedIn = MORVEX_TEXT("morvex", "Сохраненные файлы находятся в папке ");
constexpr int kFileNameColumnWidth = 250;
// Told in the status bar and by the library button when the views could not be moved to the library folder.
const char* const kLibraryFolderNotSet =
    MORVEX_TEXT("morvex", "Папка библиотеки юнитов не задана. Укажите её в опциях.");
const char* const kLibraryFolderMissing =
    MORVEX_TEXT("morvex", "Папка библиотеки юнитов %s не найдена. Укажите другую в опциях.");

// The toolbar's keys, shown after each button's hint in its tooltip.
struct ToolbarKey {
    QToolButton* Ui::TForm1::*button;
    QKeySequence key;
};
const ToolbarKey kToolbarKeys[] = {
    {&Ui::TForm1::SpeedButton1, QKeySequence(Qt::CTRL | Qt::Key_Comma)},
    {&Ui::TForm1::SpeedButton3, QKeySequence(Qt::CTRL | Qt::Key_L)},
    {&Ui::TForm1::SpeedButton4, QKeySequence(Qt::CTRL | Qt::Key_R)},
    {&Ui::TForm1::SpeedButton2, QKeySequence(Qt::CTRL | Qt::Key_I)},
    {&Ui::TForm1::SpeedButton6, QKeySequence(Qt::CTRL | Qt::Key_H)},
    {&Ui::TForm1::SpeedButton5, QKeySequence(Qt::Key_F1)},
};
// The pack button is the window's own, not the form's.
const QKeySequence kPackKey(Qt::CTRL | Qt::Key_P);

// A status bar panel of a set width, which gives way when the window is made narrower than it: a fixed 600 would keep
// the whole window at least 658 wide, too wide for a small screen at 200 %.
class StatusPanel : public QLabel {
public:
    StatusPanel(const QString& text, int width) : QLabel(text), width_(width) { setMaximumWidth(width); }
    QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

private:
    int width_;
};

QString WithKey(const QString& hint, const QKeySequence& key) {
    return hint + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

}  // namespace

TForm1::TForm1(std::string executablePath, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), executablePath_(std::move(executablePath)) {
    setObjectName(QStringLiteral("Form1"));
    ui->setupUi(this);
    BuildLook();
    BuildLibraryTools();
    ConnectHandlers();
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(1);
}

TForm1::~TForm1() = default;

void TForm1::BuildLook() {
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/application.png")));
    resize(812, 576);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // At 150 or 200 % the start size can be larger than the screen: the window then opens as large as the screen
    // lets it, title bar on the screen.
    FitOnScreen(*this);
    KeepOnScreen(*this);

    struct Glyph {
        QToolButton* button;
        const char* picture;
    };
    for (const Glyph& glyph :
         {Glyph{ui->SpeedButton1, "tools"}, Glyph{ui->SpeedButton3, "books"}, Glyph{ui->SpeedButton4, "cabinet"},
          Glyph{ui->SpeedButton2, "check"}, Glyph{ui->SpeedButton5, "help-book"}}) {
        QIcon icon;
        const QString name = QString::fromLatin1(glyph.picture);
        icon.addFile(QStringLiteral(":/pictures/glyph-") + name + QStringLiteral(".png"), {}, QIcon::Normal);
        icon.addFile(QStringLiteral(":/pictures/glyph-") + name + QStringLiteral("-disabled.png"), {}, QIcon::Disabled);
        glyph.button->setIcon(icon);
    }
    // The pack button follows the install button; the history button moves one place on.
    SpeedButton7 = new QToolButton(ui->CoolBar2);
    SpeedButton7->setObjectName(QStringLiteral("SpeedButton7"));
    SpeedButton7->setGeometry(ui->SpeedButton6->geometry());
    SpeedButton7->setAutoRaise(true);
    SpeedButton7->setIconSize({16, 16});
    SpeedButton7->setIcon(QIcon(QStringLiteral(":/pictures/glyph-list-add.png")));
    ui->SpeedButton6->move(ui->SpeedButton6->x() + ui->SpeedButton6->width() - 1, ui->SpeedButton6->y());
    QIcon wasteBin(QStringLiteral(":/pictures/waste-bin.png"));
    wasteBin.addFile(QStringLiteral(":/pictures/waste-bin-disabled.png"), {}, QIcon::Disabled);
    ui->SpeedButton6->setIcon(wasteBin);
    setAcceptDrops(true);
    for (const ToolbarKey& key : kToolbarKeys) (ui.get()->*key.button)->setShortcut(key.key);
    SpeedButton7->setShortcut(kPackKey);
    // The right band takes what the window gains, as the last band of a row does; the About button goes with its
    // right edge.
    SetAnchors(ui->CoolBar3, AnchorLeft | AnchorTop | AnchorRight, {812, 32});
    SetAnchors(ui->SpeedButton5, AnchorTop | AnchorRight, {137, 28});

    // The left panel is 249 wide; the details take the rest.
    ui->Splitter1->setSizes({249, 812 - 249 - 6});
    ui->Splitter1->setStretchFactor(1, 1);
    ui->Splitter2->setSizes({136, 576 - 32 - 19 - 32 - 136 - 6});
    ui->Splitter2->setStretchFactor(1, 1);
    ui->DLB->SetFileListBox(ui->FileL);
    ui->DLB->SetDriveComboBox(ui->DriveComboBox1);
    ui->DriveComboBox1->SetDirectoryListBox(ui->DLB);
    ui->LV1->setColumnWidth(0, kFileNameColumnWidth);
    ui->LV1->setColumnWidth(1, 120);

    // The sizes the anchored controls were laid out in: the right panel, and a page of the 538 x 507 tab control
    // (less its frame and its row of tabs).
    const QSize panel2(812 - 249 - 6, 576 - 32 - 19);
    const QSize tabPage(538 - 4, 507 - 25);
    SetAnchors(ui->PageControl1, AnchorAll, panel2);
    SetAnchors(ui->ScrollBox1, AnchorAll, tabPage);
    SetAnchors(ui->Memo2, AnchorLeft | AnchorTop | AnchorRight, tabPage);
    SetAnchors(ui->Memo3, AnchorAll, tabPage);
    SetAnchors(ui->Memo1, AnchorAll, tabPage);
    ui->Memo2->SetText("No data");
    ui->Memo3->SetText("No data");

    MakeStyleSheetColoursReadable(*this);
    for (QLabel* caption :
         {ui->Label1, ui->StaticText2, ui->StaticText4, ui->StaticText6, ui->StaticText8, ui->StaticText11}) {
        caption->adjustSize();
    }

    QLabel* notice = new StatusPanel(QString(), 600);
    notice->setObjectName(QStringLiteral("StatusBarPanel1"));
    auto* site = new QLabel(QString::fromUtf8(kSupportSite));
    site->setObjectName(QStringLiteral("StatusBarPanel2"));
    // The last panel runs to the window's right edge, whatever its own width.
    site->setMinimumWidth(50);
    for (QLabel* panel : {notice, site}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ui->StatusBar1->addWidget(panel, panel == site ? 1 : 0);
    }
    ui->StatusBar1->setFixedHeight(19);
    ShowCodeTexts();
}

void TForm1::ShowFilterTexts() {
    auto* filterLabel = findChild<QLabel*>(QStringLiteral("FilterLabel"));
    if (FilterEdit == nullptr || filterLabel == nullptr) return;
    filterLabel->setText(ToQString(LibraryText(librarytext::kFilterLabel)));
    FilterEdit->setPlaceholderText(ToQString(LibraryText(librarytext::kFilterHint)));
    FilterEdit->setAccessibleName(filterLabel->text());
    FilterEdit->setToolTip(FilterEdit->placeholderText() + QStringLiteral(" (Ctrl+F)"));
}

void TForm1::ShowCodeTexts() {
    // The toolbar's buttons show glyphs only: assistive technology reads each by its hint, and the About button,
    // which has none, by what it opens.
    SpeedButton7->setToolTip(ToQString(LibraryText(packdialogtext::kToolbarHint)));
    for (QToolButton* button :
         {ui->SpeedButton1, ui->SpeedButton3, ui->SpeedButton4, ui->SpeedButton2, ui->SpeedButton6, SpeedButton7})
        button->setAccessibleName(button->toolTip());
    ui->SpeedButton5->setAccessibleName(QString::fromStdString(Translate(kAboutButtonName)));
    ui->SpeedButton5->setToolTip(ui->SpeedButton5->accessibleName());
    // Each tooltip is the hint and the key; assistive technology reads the hint alone.
    for (const ToolbarKey& key : kToolbarKeys) {
        QToolButton* button = ui.get()->*key.button;
        button->setToolTip(WithKey(button->accessibleName(), key.key));
    }
    SpeedButton7->setToolTip(WithKey(SpeedButton7->accessibleName(), kPackKey));
    libraryButtonTip_ = ui->SpeedButton3->toolTip();
    if (auto* notice = findChild<QLabel*>(QStringLiteral("StatusBarPanel1")))
        notice->setText(QString::fromUtf8(kProgramNameAndVersion) +
                        QString::fromStdString(Translate(kStatusBarNotice)));
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) MakeStyleSheetColoursReadable(*this);
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    RenameTabScrollButtons(*this);
    ShowCodeTexts();
    ShowFilterTexts();
    for (QLabel* caption :
         {ui->Label1, ui->StaticText2, ui->StaticText4, ui->StaticText6, ui->StaticText8, ui->StaticText11}) {
        caption->adjustSize();
    }
    // The captions went back to the form's texts: the selected package's details are shown again over them.
    if (ui->LV1->currentItem() != nullptr) Guarded([this] { LV1SelectItem(); });
}

// The filter field above the package list, the file watching of the shown folder and their keys.
void TForm1::BuildLibraryTools() {
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("PackageListPanel"));
    auto* filterLabel = new QLabel(holder);
    filterLabel->setObjectName(QStringLiteral("FilterLabel"));
    FilterEdit = new QLineEdit(holder);
    FilterEdit->setObjectName(QStringLiteral("FilterEdit"));
    FilterEdit->setClearButtonEnabled(true);
    filterLabel->setBuddy(FilterEdit);
    auto* filterRow = new QHBoxLayout;
    filterRow->setContentsMargins(0, 2, 0, 2);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(FilterEdit, 1);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(filterRow);
    const int at = ui->Splitter2->indexOf(ui->LV1);
    const QList<int> sizes = ui->Splitter2->sizes();
    ui->Splitter2->replaceWidget(at, holder);
    column->addWidget(ui->LV1, 1);
    ui->Splitter2->setSizes(sizes);
    // Only now, in the window, can the texts find the field's label.
    ShowFilterTexts();
    filter_ = new PackageFilter(*FilterEdit, *ui->LV1, this);

    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setObjectName(QStringLiteral("FindShortcut"));
    connect(find, &QShortcut::activated, this, [this] {
        FilterEdit->setFocus(Qt::ShortcutFocusReason);
        FilterEdit->selectAll();
    });
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    refresh->setObjectName(QStringLiteral("RescanShortcut"));
    connect(refresh, &QShortcut::activated, this, Guard([this] { Rescan(); }));
    const auto rescan = [this] { Rescan(); };
    watch_ = new LibraryWatch(*ui->FileL, rescan, this);

    // Between the faction list and the certificates, as wide as the pictures' box; the tooltip holds it whole.
    InstalledInLabel = new QLabel(ui->Label3->parentWidget());
    InstalledInLabel->setObjectName(QStringLiteral("InstalledInLabel"));
    InstalledInLabel->setGeometry(8, 266, 513, 50);
    InstalledInLabel->setWordWrap(true);
    InstalledInLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InstalledInLabel->setFont(ui->Label3->font());
    InstalledInLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TForm1::UpdateInstalledMarks() {
    const InstalledPackages installed(exeFolder_);
    MarkInstalledRows(*ui->LV1, installed);
    ShowWhereSelectedIsInstalled(installed);
}

void TForm1::ShowWhereSelectedIsInstalled(const InstalledPackages& installed) {
    const QList<QTreeWidgetItem*> selected = ui->LV1->selectedItems();
    if (selected.isEmpty() || PackageListView::IsUnreadable(*selected.front())) {
        InstalledInLabel->clear();
        return;
    }
    ShowInstalledIn(*InstalledInLabel, installed, ToUtf8(selected.front()->text(0)));
}

void TForm1::ConnectHandlers() {
    connect(ui->SpeedButton1, &QToolButton::clicked, this, Guard([this] { SpeedButton1Click(); }));
    connect(ui->SpeedButton2, &QToolButton::clicked, this, Guard([this] { SpeedButton2Click(); }));
    connect(ui->SpeedButton3, &QToolButton::clicked, this, Guard([this] { SpeedButton3Click(); }));
    connect(ui->SpeedButton4, &QToolButton::clicked, this, Guard([this] { SpeedButton4Click(); }));
    connect(ui->SpeedButton5, &QToolButton::clicked, this, Guard([this] { SpeedButton5Click(); }));
    connect(ui->SpeedButton6, &QToolButton::clicked, this, Guard([this] { SpeedButton6Click(); }));
    connect(SpeedButton7, &QToolButton::clicked, this, Guard([this] { SpeedButton7Click(); }));
    connect(ui->FileL, &FileListBox::changed, this, [this] {
        fileListRead_ = true;
        Guarded([this] { FileLChange(); });
    });
    connect(ui->LV1, &QTreeWidget::itemClicked, this, Guard([this] { LV1Click(); }));
    connect(ui->LV1, &QTreeWidget::itemSelectionChanged, this, Guard([this] { LV1SelectItem(); }));
    // Enter on a package row installs it, as the install button does.
    ui->LV1->installEventFilter(this);
    connect(&Timer1, &QTimer::timeout, this, Guard([this] { Timer1Timer(); }));
}

void TForm1::FormCreate() {
    exeFolder_ = ExeFolderOf(executablePath_);
}

void TForm1::paintEvent(QPaintEvent* event) {
    Guarded([this] { FormPaint(); });
    QMainWindow::paintEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->LV1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !ui->LV1->selectedItems().isEmpty()) {
            Guarded([this] { SpeedButton2Click(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (Form3 != nullptr && Form3->Installing()) {
        event->ignore();
        ShowInformationBox(InstallText(kInstallStillRunning));
        return;
    }
    QMainWindow::closeEvent(event);
}

void TForm1::FormPaint() {
    UpdateRestoreButton();
}

void TForm1::UpdateRestoreButton() {
    // A journal waiting for its put-back counts too: an install killed before it wrote its backup log leaves one.
    // The journal is a few lines; reading it at each paint keeps the button true to what another copy of the program
    // did meanwhile.
    ui->SpeedButton4->setEnabled(SomethingToRestore(exeFolder_));
}

void TForm1::Timer1Timer() {
    Timer1.stop();
    // Before anything else: the mod of an install cut short may not start in the game until it is put back.
    OfferToPutBackUnfinishedInstall(exeFolder_);
    UpdateRestoreButton();
    GoToLibraryFolder();
    // The file list reads its folder for the first time here, also when the library folder could not be entered.
    if (!fileListRead_) ui->FileL->SetDirectory(ui->DLB->Directory());
    if (!packageToOpenAtStart_.empty()) OpenPackageFile(packageToOpenAtStart_);
    ShowModal(*Form4);
}

void TForm1::NavigateFolderViews(const std::string& path) {
    ui->DLB->SetDirectory(path);
}

void TForm1::GoToLibraryFolder() {
    const std::string setting = Form2->LibraryFolder();
    const std::string folder = OptionsFolder(exeFolder_, setting);
    NavigateFolderViews(folder);
    QString problem;
    if (setting.empty()) {
        problem = ToQString(InstallText(kLibraryFolderNotSet));
    } else if (!DirectoryExists(folder)) {
        problem = ToQString(InstallText(kLibraryFolderMissing, ShownPath(folder)));
    }
    if (problem.isEmpty()) {
        ui->StatusBar1->clearMessage();
        ui->SpeedButton3->setToolTip(libraryButtonTip_);
    } else {
        ui->StatusBar1->showMessage(problem);
        ui->SpeedButton3->setToolTip(libraryButtonTip_ + QLatin1Char('\n') + problem);
    }
    // Setting them tells assistive technology of the change, as a message in the bar alone would not.
    ui->SpeedButton3->setAccessibleDescription(problem);
    ui->StatusBar1->setAccessibleDescription(problem);
}

void TForm1::SpeedButton1Click() {
    const std::string library = Form2->LibraryFolder();
    ShowModal(*Form2);
    // A new library folder is where the user wants to be.
    if (Form2->LibraryFolder() != library) GoToLibraryFolder();
}

void TForm1::SpeedButton2Click() {
    if (ui->LV1->selectedItems().isEmpty()) {
        ShowErrorBox(InstallText(kNoUnitSelected));
        return;
    }
    std::vector<ModEntry> mods = Form2->ModList();
    for (ModEntry& mod : mods) mod.folder = OptionsFolder(exeFolder_, mod.folder);
    if (mods.empty()) {
        ShowErrorBox(InstallText(kNoTargetMods));
        return;
    }
    // What a package read part of the way left is partly another package's: installing it would mix two units.
    if (!packageShownWhole_) {
        ShowErrorBox(InstallText(kPackageNotReadWhole));
        return;
    }
    Form3->Open(shownPackage_, std::move(mods), {ui->Memo1, ui->Memo2, ui->Memo3}, tempMark_);
    // The install wrote its log and journal while the dialog covered the window: no paint has told the button.
    UpdateRestoreButton();
    UpdateInstalledMarks();
}

void TForm1::SpeedButton3Click() {
    GoToLibraryFolder();
}

void TForm1::SpeedButton4Click() {
    const std::string backups = InstallText(kBackupSavedIn) + JoinPath(exeFolder_, kBackupFolderName);
    if (!OfferToRestoreLastInstall(exeFolder_, backups))
        ShowInformationBox(backups + "\r\r" + InstallText(installtext::kNothingToRestore));
    UpdateRestoreButton();
    UpdateInstalledMarks();
}

void TForm1::SpeedButton5Click() {
    ShowModal(*Form4);
}

// The history of every install, beside the restore button, which keeps putting back the last one as it always did.
void TForm1::SpeedButton6Click() {
    TForm5 history(exeFolder_, this);
    ShowModal(history);
    // An uninstall's journal takes the place of the last install's.
    UpdateRestoreButton();
    UpdateInstalledMarks();
}

void TForm1::SpeedButton7Click() {
    std::vector<ModEntry> mods = Form2->ModList();
    for (ModEntry& mod : mods) mod.folder = OptionsFolder(exeFolder_, mod.folder);
    PackDialog dialog(std::move(mods), OptionsFolder(exeFolder_, Form2->LibraryFolder()), this);
    connect(&dialog, &PackDialog::packed, this, Guard([this](const QString& path) {
        // A package made in the folder shown joins the list at once.
        const std::string made = ToUtf8(path);
        if (SameModFolder(FolderOf(made), ui->FileL->Directory())) OpenPackageFile(made);
    }));
    ShowModal(dialog);
}

namespace {

bool IsPackageFileName(const std::string& path) {
    return LowerCase(ExtensionOf(path)) == "morvex";
}

}  // namespace

void TForm1::OpenPackageFile(const std::string& path) {
    if (!IsPackageFileName(path) || !FileExists(path)) {
        ShowErrorBox(LibraryText(librarytext::kNotAPackage, {path}));
        return;
    }
    const std::string name = LastComponent(path);
    NavigateFolderViews(FolderOf(path));
    const auto rowNamed = [this, &name]() -> QTreeWidgetItem* {
        for (int i = 0; i < ui->LV1->topLevelItemCount(); ++i) {
            if (SameFileName(ToUtf8(ui->LV1->topLevelItem(i)->text(0)), name)) return ui->LV1->topLevelItem(i);
        }
        return nullptr;
    };
    QTreeWidgetItem* row = rowNamed();
    // The folder was shown already, and the file is newer than its list.
    if (row == nullptr) {
        ui->FileL->Reread();
        row = rowNamed();
    }
    if (row == nullptr) {
        ShowErrorBox(LibraryText(librarytext::kNotAPackage, {path}));
        return;
    }
    ui->LV1->setCurrentItem(row);
    ui->LV1->scrollToItem(row);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    const std::string path = ToUtf8(urls.front().toLocalFile());
    Guarded([this, &path] { OpenPackageFile(path); });
}

void TForm1::FileLChange() {
    std::vector<ScanFailure> failures;
    {
        const BusyCursor busy;
        ui->LV1->clear();
        ImageList1.clear();
        PackageListView view({ui->LV1, ui->Img1, &ImageList1});
        failures = ScanLibrary(ui->FileL->Items(), exeFolder_, view);
    }
    UpdateInstalledMarks();
    filter_->Apply();
    // The file names are read whole: the column widens to the longest one, never below its own width or the width the
    // user gave it.
    const int given = ui->LV1->columnWidth(0);
    ui->LV1->resizeColumnToContents(0);
    ui->LV1->setColumnWidth(0, std::max({given, ui->LV1->columnWidth(0), kFileNameColumnWidth}));
    watch_->FolderRead();
    // Once every row is in: the box names the files that failed, the list shows the rest.
    ShowScanFailures(failures);
}

void TForm1::Rescan() {
    const QList<QTreeWidgetItem*> selected = ui->LV1->selectedItems();
    const QString name = selected.isEmpty() ? QString() : selected.front()->text(0);
    {
        // The details stay as they are: the user may have edited the text blocks of the package shown.
        const QSignalBlocker quiet(ui->LV1);
        ui->FileL->Reread();
        for (int i = 0; !name.isEmpty() && i < ui->LV1->topLevelItemCount(); ++i) {
            if (ui->LV1->topLevelItem(i)->text(0) == name) ui->LV1->setCurrentItem(ui->LV1->topLevelItem(i));
        }
    }
    ui->LV1->viewport()->update();
}

void TForm1::LV1Click() {
    const QList<QTreeWidgetItem*> selected = ui->LV1->selectedItems();
    if (selected.isEmpty()) return;
    const BusyCursor busy;
    PackageDetailsView view({ui->Label1, ui->StaticText6, ui->StaticText4, ui->StaticText8, ui->StaticText2, ui->Label2,
                             ui->Image1, ui->StaticText11, ui->Memo1, ui->Memo2, ui->Memo3});
    packageShownWhole_ = false;
    const std::string package = ToUtf8(selected.first()->text(0));
    // The scan has told why this one cannot be read; the details say it again rather than a second box.
    if (PackageListView::IsUnreadable(*selected.first())) {
        view.ShowUnreadable(package, ToUtf8(PackageListView::UnreadableMessage(*selected.first())));
        InstalledInLabel->clear();
        return;
    }
    // Another process of this program folder may be installing from the temp folder, or extracting into it.
    TempExtraction extraction(exeFolder_, package);
    ShowPackageDetails(package, TempFolderOf(exeFolder_), shownPackage_, view);
    tempMark_ = extraction.Done();
    packageShownWhole_ = true;
    ShowWhereSelectedIsInstalled(InstalledPackages(exeFolder_));
}

void TForm1::LV1SelectItem() {
    LV1Click();
}

}  // namespace morvex
