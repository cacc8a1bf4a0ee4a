#include "gui/app/Unit3.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLayout>

#include "gui/app/AdvancedOptions.h"
#include "gui/app/BackgroundInstall.h"
#include "gui/app/InstallFindingsView.h"
#include "gui/app/ProgramSettings.h"
#include "gui/imaging/QtImage.h"
#include "gui/imaging/QtPictureResources.h"
#include "gui/widgets/Animate.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/ModalDialog.h"
#include "gui/widgets/PixelFont.h"
#include "gui/widgets/ScreenCentre.h"
#include "gui/widgets/TextBlockMemo.h"
#include "history/InstallRecord.h"
#include "imaging/Picture.h"
#include "install/ChangeLocks.h"
#include "install/InstallTexts.h"
#include "install/TempExtraction.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "ui_Unit3.h"

namespace morvex {

TForm3* Form3 = nullptr;

namespace {

// Follows the success message: the mod as a message names it.
const char* const kInstalledIntoMod = MORVEX_TEXT("morvex", "\r\rМод: %s.");

constexpr int kModRowHeight = 16;
// The form keeps its size and place; the check's findings take this much below it.
constexpr int kFormHeight = 211;
constexpr int kFindingsHeight = 170;

QIcon GlyphWithDisabledVariant(const QString& name) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"), {}, QIcon::Normal);
    icon.addFile(QStringLiteral(":/pictures/") + name + QStringLiteral("-disabled.png"), {}, QIcon::Disabled);
    return icon;
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// Clears a flag however the scope ends.
class Running {
public:
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& flag_;
};

}  // namespace

TForm3::TForm3(std::string exeFolder, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm3>()), exeFolder_(std::move(exeFolder)) {
    setObjectName(QStringLiteral("Form3"));
    ui->setupUi(this);
    BuildLook();
    ConnectHandlers();
}

TForm3::~TForm3() = default;

void TForm3::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The dialog is never open while the language changes (the settings dialog is modal too); Open sets the rest.
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void TForm3::BuildLook() {
    setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    Findings = new InstallFindingsView(this);
    Findings->setGeometry(0, kFormHeight, 553, kFindingsHeight);
    // Laid out now, not at the first showing: what the panel holds has its size before the dialog opens.
    Findings->layout()->activate();
    setFixedSize(553, kFormHeight + kFindingsHeight);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->Panel1->setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    ui->StaticText1->setFont(PixelFont(QStringLiteral("Tahoma"), 13, true));
    ui->CBE->setFont(PixelFont(QStringLiteral("Tahoma"), 11, true));
    ui->CBE->setIconSize({16, 16});
    for (QLabel* label : {ui->Label2, ui->Label3, ui->Label4}) label->adjustSize();

    InitPictureResources();
    ImageList1 = {QIcon(QStringLiteral(":/pictures/emblem-red.png"))};
    ui->BitBtn1->setIcon(GlyphWithDisabledVariant(QStringLiteral("glyph-tools")));
    ui->BitBtn2->setIcon(GlyphWithDisabledVariant(QStringLiteral("glyph-list-add")));
    ui->BitBtn3->setIcon(GlyphWithDisabledVariant(QStringLiteral("glyph-prohibited")));

    // Until the first opening the mod choice holds one placeholder row.
    ui->CBE->addItem(QString());
    BringFormPanelForward();
}

void TForm3::ConnectHandlers() {
    connect(ui->CBE, &QComboBox::activated, this, Guard([this](int index) { CBEClick(index); }));
    ui->BitBtn1->setEnabled(true);
    connect(ui->BitBtn1, &QPushButton::clicked, this, Guard([this] { BitBtn1Click(); }));
    // Once the mod's folder name is in: the mod, the path mode and the switch-mod folder change what the install does.
    connect(ui->CBE, &QComboBox::activated, this, Guard([this] { CheckBeforeInstall(); }));
    connect(ui->RadioButton3, &QRadioButton::toggled, this, Guard([this] { CheckBeforeInstall(); }));
    connect(ui->ComboBox1, &QComboBox::editTextChanged, this, Guard([this] { CheckBeforeInstall(); }));
    connect(ui->BitBtn2, &QPushButton::clicked, this, Guard([this] { BitBtn2Click(); }));
    connect(ui->BitBtn3, &QPushButton::clicked, this, Guard([this] { BitBtn3Click(); }));
}

void TForm3::FormCreate() {
    ui->CBE->setCurrentIndex(0);
}

void TForm3::Open(const ViewedPackage& package, std::vector<ModEntry> mods, TextBlocks blocks, std::string tempMark) {
    // The card is read while no other process of the program folder can extract into temp, and only when temp still
    // holds the selected package: a card another package left there is never shown under this unit's name (the
    // install then refuses those files too).
    QPixmap card;
    {
        const ProgramFolderLock lock(exeFolder_, {});
        if (!TempChangedSince(exeFolder_, tempMark)) {
            card = QPixmap::fromImage(ToQImage(InstallDialogCard(exeFolder_, package)));
        }
    }
    ui->Image1->setPixmap(card);
    ui->Image1->resize(card.size());

    // The check waits for the whole opening: the choices below change one at a time.
    checksReady_ = false;
    mods_ = std::move(mods);
    package_ = package;
    blocks_ = blocks;
    tempMark_ = std::move(tempMark);
    // A copy is asked for one install at a time: another package goes in as it is unless asked again.
    suffix_.clear();
    ui->CBE->clear();
    for (const ModEntry& mod : mods_) {
        ui->CBE->addItem(ImageList1.value(0), ToQString(mod.name));
        ui->CBE->setItemData(ui->CBE->count() - 1, QSize(0, kModRowHeight), Qt::SizeHintRole);
    }
    // The mod chosen last, when it is still set up; the first one otherwise.
    const std::string last = ProgramSettings(exeFolder_).LastChosenMod();
    std::size_t chosen = 0;
    for (std::size_t row = 0; row < mods_.size() && !last.empty(); ++row) {
        if (SameModFolder(mods_[row].folder, last)) {
            chosen = row;
            break;
        }
    }
    ui->CBE->setCurrentIndex(static_cast<int>(chosen));  // a choice of the program's own: no CBEClick
    ui->StaticText1->setText(ToQString(package_.Title()));
    ui->ComboBox1->setEditText(ToQString(LastComponent(mods_[chosen].folder)));
    checkedPackage_ = {};
    // The card sets of the package shown, for the factions without cards; the files the details wrote are taken as
    // the temp folder holds them, as the install takes them.
    checkedPackage_.cardSets = package_.cardSets;
    checksReady_ = true;
    CheckBeforeInstall();
    BringFormPanelForward();
    ShowModal(*this);
}

void TForm3::CBEClick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= mods_.size()) return;
    ui->ComboBox1->setEditText(ToQString(LastComponent(mods_[static_cast<std::size_t>(index)].folder)));
    ProgramSettings(exeFolder_).SetLastChosenMod(mods_[static_cast<std::size_t>(index)].folder);
}

void TForm3::BitBtn1Click() {
    if (advancedOptions_ == nullptr) advancedOptions_ = new TAdvancedOptions(this);
    suffix_ = advancedOptions_->Choose(suffix_);
}

void TForm3::BitBtn2Click() {
    InsertUnit();
}

void TForm3::BitBtn3Click() {
    close();
}

InstallRequest TForm3::GatherRequest() const {
    // The memos are where the user may have edited the text blocks.
    ViewedPackage unit = package_;
    unit.modelEntryLines = blocks_.modelEntry->Lines();
    unit.unitEntryLines = blocks_.unitEntry->Lines();
    unit.unitNameLines = blocks_.unitNames->Lines();
    const ModEntry& mod = mods_.at(static_cast<std::size_t>(ui->CBE->currentIndex()));
    InstallChoices choices;
    choices.modFolder = mod.folder;
    choices.modName = mod.name;
    choices.pathMode = ui->RadioButton3->isChecked() ? PathMode::Relative : PathMode::SwitchModFolder;
    choices.switchModFolder = ToUtf8(ui->ComboBox1->currentText());
    choices.suffix = suffix_;
    InstallRequest request = MakeInstallRequest(exeFolder_, unit, choices);
    request.tempMark = tempMark_;
    return request;
}

void TForm3::CheckBeforeInstall() {
    // Not while an install runs (it changes the mod under the check), nor before the dialog has its mods.
    if (installing_ || !checksReady_ || mods_.empty() || blocks_.unitEntry == nullptr) return;
    try {
        Findings->Show(PreflightInstall(GatherRequest(), checkedPackage_));
    } catch (const Exception& failure) {
        Findings->ShowFailure(failure.Message());
    }
}

void TForm3::InsertUnit() {
    // A click that waited in the queue while an install ran never starts a second one.
    if (installing_) return;
    const Running running(installing_);
    qApp->installEventFilter(this);
    InstallResult result;
    try {
        result = RunInstallInBackground(GatherRequest(), *this);
    } catch (...) {
        qApp->removeEventFilter(this);
        BringFormPanelForward();
        throw;
    }
    qApp->removeEventFilter(this);
    // Shown only now that the install has released its locks: a box left open keeps no other install waiting.
    if (result.outcome != InstallOutcome::Installed) ShowErrorBox(result.refusal);
    // An entry without a unit type cannot be installed with any choice of the dialog's: once the user has read why,
    // the dialog closes.
    if (result.outcome == InstallOutcome::NoUnitType) CloseDialog();
}

void TForm3::reject() {
    if (!installing_) QDialog::reject();
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (installing_ && watched->isWidgetType() && IsUserInput(event->type())) {
        const QWidget* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this) {
            if (event->type() != QEvent::Close) return true;
            // The install's own end closes the dialog through a close event too.
            if (closingByInstall_) return false;
            // A close event that is only swallowed still counts as accepted, and the window would be hidden: the
            // caption bar's close button is refused outright.
            event->ignore();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3::setVisible(bool visible) {
    if (visible && !isVisible()) {
        CentreOnScreen(*this);
        // The clip's frames are decoded when the dialog first shows, not at every start of the program, and it plays
        // from then on: while an install works, its file work runs on another thread.
        if (ui->Animate1->FrameCount() == 0 &&
            ui->Animate1->Open(QStringLiteral(":/pictures/file-copy-frames.png"), 20))
            ui->Animate1->Play(1, 20);
    }
    QDialog::setVisible(visible);
}

void TForm3::ShowStatus(const std::string& text) {
    ui->Panel3->setText(ToQString(text));
    ui->Panel3->repaint();
}

// The panel behind is hidden as well, so that neither the keyboard nor a screen reader reaches its controls.
void TForm3::BringProgressPanelForward() {
    ui->Panel2->show();
    ui->Panel2->raise();
    ui->Panel1->hide();
}

void TForm3::RewriteUnitEntryLine(std::size_t index, const std::string& line) {
    blocks_.unitEntry->SetLine(index, line);
}

void TForm3::Started() {
    ui->Label4->show();
    BringProgressPanelForward();
}

// The box first; the dialog closes once the user has read it.
void TForm3::Installed(const std::string& message) {
    // "Please wait" no longer holds beside the status line's "done".
    ui->Label4->hide();
    // The box names the mod the unit went into: with several mods set up, the user may have chosen another by mistake.
    const int row = ui->CBE->currentIndex();
    std::string into;
    if (row >= 0 && static_cast<std::size_t>(row) < mods_.size()) {
        const ModEntry& mod = mods_[static_cast<std::size_t>(row)];
        into = InstallText(kInstalledIntoMod, ModTitle(mod.name, mod.folder));
    }
    ShowInformationBox(message + into);
    BringFormPanelForward();
    CloseDialog();
}

void TForm3::BringFormPanelForward() {
    ui->Panel1->show();
    ui->Panel1->raise();
    ui->Panel2->hide();
}

void TForm3::CloseDialog() {
    const Running closing(closingByInstall_);
    QDialog::reject();
}

}  // namespace morvex
