#include "gui/app/Unit5.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QStringList>
#include <QTreeWidgetItem>

#include "gui/app/ProgramSettings.h"
#include "gui/widgets/Anchors.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/BusyCursor.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/PixelFont.h"
#include "gui/widgets/ScreenCentre.h"
#include "history/Uninstall.h"
#include "install/InstallTexts.h"
#include "platform/CodePage.h"
#include "ui_Unit5.h"

namespace morvex {

namespace {

const char* const kColumns[] = {MORVEX_TEXT("morvex", "Номер"),      MORVEX_TEXT("morvex", "Дата и время"),
                                MORVEX_TEXT("morvex", "Юнит"),       MORVEX_TEXT("morvex", "Название"),
                                MORVEX_TEXT("morvex", "Пакет"),      MORVEX_TEXT("morvex", "Мод"),
                                MORVEX_TEXT("morvex", "Папка мода"), MORVEX_TEXT("morvex", "Состояние")};
const int kColumnWidths[] = {48, 104, 130, 140, 160, 86, 150, 62};
const char* const kNoInstallSelected = MORVEX_TEXT("morvex", "Установка не выбрана: выберите её в списке.");
// The unit, the mod, the install's number and its date and time.
const char* const kAskUninstall = MORVEX_TEXT(
    "morvex",
    "Снять установку юнита \"%s\" из мода %s (установка %s от %s)?\r\rМод станет таким, каким его сделали бы "
    "остальные установки.");
const char* const kHistoryChangedMeanwhile = MORVEX_TEXT(
    "morvex", "Ошибка: пока вопрос был открыт, другая копия программы изменила историю установок. Ничего не изменено.");

const char* StateText(RecordState state) {
    switch (state) {
        case RecordState::Installed:
            return MORVEX_TEXT("morvex", "внедрён");
        case RecordState::Uninstalled:
            return MORVEX_TEXT("morvex", "снят");
        case RecordState::PutBack:
            break;
    }
    return MORVEX_TEXT("morvex", "отменён");
}

// A record's time as the system writes a short date and time, as every date the program shows is written; the record
// itself keeps the sortable form it was stored in. One that is not in that form is shown as it stands.
QString ShownDate(const std::string& stamp) {
    const QDateTime time = QDateTime::fromString(ToQString(stamp), QStringLiteral("yyyy-MM-dd HH:mm"));
    return time.isValid() ? QLocale::system().toString(time, QLocale::ShortFormat) : ToQString(stamp);
}

}  // namespace

TForm5::TForm5(std::string exeFolder, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm5>()), exeFolder_(std::move(exeFolder)) {
    setObjectName(QStringLiteral("Form5"));
    ui->setupUi(this);
    // Sizeable, so that long mod folders and unit titles can be read; the list grows with it and the buttons keep to
    // their corners. A dialog still: a close button and no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const QSize designed(900, 320);
    resize(designed);
    setMinimumSize(420, 160);
    SetAnchors(ui->Label1, AnchorLeft | AnchorTop | AnchorRight, designed);
    SetAnchors(ui->ListView1, AnchorAll, designed);
    SetAnchors(ui->Button1, AnchorLeft | AnchorBottom, designed);
    SetAnchors(ui->Button2, AnchorRight | AnchorBottom, designed);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    ShowHeadings();
    for (int i = 0; i < static_cast<int>(std::size(kColumnWidths)); ++i) {
        ui->ListView1->setColumnWidth(i, kColumnWidths[i]);
    }
    connect(ui->Button1, &QPushButton::clicked, this, Guard([this] { Button1Click(); }));
    connect(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ui->ListView1, &QTreeWidget::currentItemChanged, this, [this] { UpdateUninstallButton(); });
    ProgramSettings(exeFolder_).RestoreWindow(*this, true);
    Reload();
}

TForm5::~TForm5() = default;

void TForm5::ShowHeadings() {
    QStringList headings;
    for (const char* column : kColumns) headings << QString::fromStdString(Translate(column));
    ui->ListView1->setHeaderLabels(headings);
}

void TForm5::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    ui->retranslateUi(this);
    ShowHeadings();
    for (int i = 0; i < ui->ListView1->topLevelItemCount() && i < static_cast<int>(records_.size()); ++i)
        ui->ListView1->topLevelItem(i)->setText(7, QString::fromStdString(Translate(StateText(records_[i].state))));
}

void TForm5::Reload() {
    const History history = ReadHistory(exeFolder_);
    records_ = history.records;
    ui->ListView1->clear();
    for (const InstallRecord& record : records_) {
        const QStringList cells{
            ToQString(record.id),        ShownDate(record.date),
            ToQString(record.unitType),  ToQString(record.unitTitle),
            ToQString(record.package),   ToQString(record.modName),
            ToQString(record.modFolder), QString::fromStdString(Translate(StateText(record.state)))};
        auto* item = new QTreeWidgetItem(ui->ListView1, cells);
        item->setToolTip(6, cells[6]);
    }
    if (!records_.empty()) ui->ListView1->setCurrentItem(ui->ListView1->topLevelItem(0));
    UpdateUninstallButton();
    for (const std::string& damaged : history.damaged) ShowErrorBox(damaged);
}

void TForm5::UpdateUninstallButton() {
    const int row = ui->ListView1->indexOfTopLevelItem(ui->ListView1->currentItem());
    ui->Button1->setEnabled(row >= 0 && static_cast<std::size_t>(row) < records_.size() &&
                            records_[static_cast<std::size_t>(row)].state == RecordState::Installed);
}

void TForm5::Button1Click() {
    const int row = ui->ListView1->indexOfTopLevelItem(ui->ListView1->currentItem());
    if (row < 0 || static_cast<std::size_t>(row) >= records_.size()) {
        ShowErrorBox(InstallText(kNoInstallSelected));
        return;
    }
    const InstallRecord record = records_[static_cast<std::size_t>(row)];
    const std::string mod = ModTitle(record.modName, record.modFolder);
    if (record.state != RecordState::Installed) {
        ShowErrorBox(InstallText(
            installtext::kRecordNotInstalled,
            {record.id, InstallText(record.state == RecordState::Uninstalled ? installtext::kStateUninstalled
                                                                             : installtext::kStatePutBack)}));
        return;
    }
    if (!AskYesNo(InstallText(kAskUninstall, {record.UnitName(), mod, record.id, ToUtf8(ShownDate(record.date))})))
        return;
    UninstallOutcome outcome;
    {
        const BusyCursor busy;
        outcome = UninstallRecord(exeFolder_, record.id);
    }
    Reload();
    switch (outcome.result) {
        case UninstallResult::Uninstalled:
            ShowInformationBox(InstallText(installtext::kUninstalled, {record.UnitName(), mod}));
            break;
        case UninstallResult::Conflicts: {
            std::string lines;
            for (const std::string& conflict : outcome.conflicts) lines += conflict + "\r";
            ShowErrorBox(InstallText(installtext::kUninstallConflicts, {record.UnitName(), mod, lines}));
            break;
        }
        case UninstallResult::NoSuchRecord:
        case UninstallResult::NotInstalled:
            ShowErrorBox(InstallText(kHistoryChangedMeanwhile));
            break;
    }
}

void TForm5::Button2Click() {
    close();
}

void TForm5::setVisible(bool visible) {
    if (visible && !isVisible()) CentreOnScreen(*this);
    // Its size and its columns as the user left them, for the next opening.
    if (!visible && isVisible()) ProgramSettings(exeFolder_).SaveWindow(*this, true);
    QDialog::setVisible(visible);
}

}  // namespace morvex
