#include "gui/app/Unit1.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

#include "gui/app/LastInstallRestore.h"
#include "gui/app/PackageDetailsView.h"
#include "gui/app/PackageListView.h"
#include "gui/app/ProgramTexts.h"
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
#include "install/BackupLog.h"
#include "install/InstallJournal.h"
#include "install/InstallTexts.h"
#include "install/TempExtraction.h"
#include "package/ProgramState.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "settings/OptionsFile.h"
#include "settings/ProgramFolders.h"
#include "ui_Unit1.h"

namespace morvex {

TForm1* Form1 = nullptr;

namespace {

const char* const kNoUnitSelected = "Юнит не выбран.";
const char* const kNoTargetMods = "Моды для внедрения не заданы. Необходима настройка.";
const char* const kPackageNotReadWhole =
    "Пакет юнита не удалось прочитать полностью, внедрить его нельзя. Выберите другой пакет.";
const char* const kInstallStillRunning = "Идёт внедрение юнита. Программу можно будет закрыть, когда оно закончится.";
const char* const kBackupSavedIn = "Сохраненные файлы находятся в папке ";
// Told in the status bar and by the library button when the views could not be moved to the library folder.
const char* const kLibraryFolderNotSet = "Папка библиотеки юнитов не задана. Укажите её в опциях.";
const char* const kLibraryFolderMissing = "Папка библиотеки юнитов %s не найдена. Укажите другую в опциях.";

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
    QIcon wasteBin(QStringLiteral(":/pictures/waste-bin.png"));
    wasteBin.addFile(QStringLiteral(":/pictures/waste-bin-disabled.png"), {}, QIcon::Disabled);
    ui->SpeedButton6->setIcon(wasteBin);
    // The toolbar's buttons show glyphs only: assistive technology reads each by its hint, and the About button,
    // which has none, by what it opens.
    for (QToolButton* button :
         {ui->SpeedButton1, ui->SpeedButton3, ui->SpeedButton4, ui->SpeedButton2, ui->SpeedButton6})
        button->setAccessibleName(button->toolTip());
    ui->SpeedButton5->setAccessibleName(QString::fromUtf8(kAboutButtonName));
    ui->SpeedButton5->setToolTip(ui->SpeedButton5->accessibleName());
    for (const ToolbarKey& key : kToolbarKeys) {
        QToolButton* button = ui.get()->*key.button;
        button->setShortcut(key.key);
        button->setToolTip(WithKey(button->accessibleName(), key.key));
    }
    libraryButtonTip_ = ui->SpeedButton3->toolTip();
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
    ui->LV1->setColumnWidth(0, 250);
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

    QLabel* notice =
        new StatusPanel(QString::fromUtf8(kProgramNameAndVersion) + QString::fromUtf8(kStatusBarNotice), 600);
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
}

void TForm1::ConnectHandlers() {
    connect(ui->SpeedButton1, &QToolButton::clicked, this, Guard([this] { SpeedButton1Click(); }));
    connect(ui->SpeedButton2, &QToolButton::clicked, this, Guard([this] { SpeedButton2Click(); }));
    connect(ui->SpeedButton3, &QToolButton::clicked, this, Guard([this] { SpeedButton3Click(); }));
    connect(ui->SpeedButton4, &QToolButton::clicked, this, Guard([this] { SpeedButton4Click(); }));
    connect(ui->SpeedButton5, &QToolButton::clicked, this, Guard([this] { SpeedButton5Click(); }));
    connect(ui->SpeedButton6, &QToolButton::clicked, this, Guard([this] { SpeedButton6Click(); }));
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
    ExeFolder = ExeFolderOf(executablePath_);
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

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) MakeStyleSheetColoursReadable(*this);
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (Form3 != nullptr && Form3->Installing()) {
        event->ignore();
        ShowInformationBox(Utf8ToAnsi(kInstallStillRunning));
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
    ui->SpeedButton4->setEnabled(SomethingToRestore(ExeFolder));
}

void TForm1::Timer1Timer() {
    Timer1.stop();
    // Before anything else: the mod of an install cut short may not start in the game until it is put back.
    OfferToPutBackUnfinishedInstall(ExeFolder);
    UpdateRestoreButton();
    GoToLibraryFolder();
    // The file list reads its folder for the first time here, also when the library folder could not be entered.
    if (!fileListRead_) ui->FileL->SetDirectory(ui->DLB->Directory());
    ShowModal(*Form4);
}

void TForm1::NavigateFolderViews(const std::string& path) {
    ui->DLB->SetDirectory(path);
}

void TForm1::GoToLibraryFolder() {
    const std::string setting = Form2->LibraryFolder();
    const std::string folder = OptionsFolder(ExeFolder, setting);
    NavigateFolderViews(folder);
    QString problem;
    if (setting.empty()) {
        problem = QString::fromUtf8(kLibraryFolderNotSet);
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
        ShowErrorBox(Utf8ToAnsi(kNoUnitSelected));
        return;
    }
    std::vector<ModEntry> mods = Form2->ModList();
    for (ModEntry& mod : mods) mod.folder = OptionsFolder(ExeFolder, mod.folder);
    if (mods.empty()) {
        ShowErrorBox(Utf8ToAnsi(kNoTargetMods));
        return;
    }
    // What a package read part of the way left is partly another package's: installing it would mix two units.
    if (!packageShownWhole_) {
        ShowErrorBox(Utf8ToAnsi(kPackageNotReadWhole));
        return;
    }
    Form3->Open(TempFolder() + UnitCardFileName(0), ui->Label1->text(), std::move(mods),
                {ui->Memo1, ui->Memo2, ui->Memo3}, tempMark_);
    // The install wrote its log and journal while the dialog covered the window: no paint has told the button.
    UpdateRestoreButton();
}

void TForm1::SpeedButton3Click() {
    GoToLibraryFolder();
}

void TForm1::SpeedButton4Click() {
    const std::string backups = Utf8ToAnsi(kBackupSavedIn) + JoinPath(ExeFolder, kBackupFolderName);
    if (!OfferToRestoreLastInstall(ExeFolder, backups))
        ShowInformationBox(backups + "\r\r" + InstallText(installtext::kNothingToRestore));
    UpdateRestoreButton();
}

void TForm1::SpeedButton5Click() {
    ShowModal(*Form4);
}

// The history of every install, beside the restore button, which keeps putting back the last one as it always did.
void TForm1::SpeedButton6Click() {
    TForm5 history(ExeFolder, this);
    ShowModal(history);
    // An uninstall's journal takes the place of the last install's.
    UpdateRestoreButton();
}

void TForm1::FileLChange() {
    const BusyCursor busy;
    ui->LV1->clear();
    ImageList1.clear();
    PackageListView view(*this);
    for (const std::string& name : ui->FileL->Items()) AddPackageToList(name, ExeFolder, view);
}

void TForm1::LV1Click() {
    const QList<QTreeWidgetItem*> selected = ui->LV1->selectedItems();
    if (selected.isEmpty()) return;
    const BusyCursor busy;
    PackageDetailsView view(*this, *Form3);
    packageShownWhole_ = false;
    const std::string package = ToAnsi(selected.first()->text(0));
    // Another process of this program folder may be installing from the temp folder, or extracting into it.
    TempExtraction extraction(ExeFolder, package);
    ShowPackageDetails(package, TempFolder(), PackageInfo, view);
    tempMark_ = extraction.Done();
    packageShownWhole_ = true;
}

void TForm1::LV1SelectItem() {
    LV1Click();
}

}  // namespace morvex
