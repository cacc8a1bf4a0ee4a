// The history button beside the restore button: its window lists every install, newest first, with the history's
// columns; "Снять установку" asks about the selected install by unit and mod, and Yes takes it out of the mod while
// the installs after it stay. A conflict is named in an error box, and nothing changes.

#include <QDateTime>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "Controls.h"
#include "EnglishInterface.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit5.h"
#include "install/InsertUnit.h"
#include "journal/InstallJournal.h"
#include "journal/ModRestore.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/InstallFixture.h"
#include "support/InstallScene.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"

namespace morvex::test {
namespace {

// A record's stored time as the system's short date and time.
std::string ShownDate(const std::string& stamp) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(stamp), QStringLiteral("yyyy-MM-dd HH:mm"));
    EXPECT_TRUE(time.isValid()) << stamp;
    return QLocale::system().toString(time, QLocale::ShortFormat).toStdString();
}

class HistoryDialogTest : public ProgramWindows {
protected:
    HistoryDialogTest() : mod(dir.Path() / "mods" / "EastWind"), program(Program(), {"gauls"}) {
        WriteOptions(Library(), {{"East Wind", mod.Text()}});
        before = ReadWholeMod(mod.Path());
    }

    void Install(int n) {
        InstallRequest request = NumberedUnit(UnitRequest(mod.Text(), program.Text(), {"gauls"}), n, program);
        request.modName = "East Wind";
        request.unitTitle = std::string("Отряд ") + std::to_string(n);
        RecordingInstallSink sink;
        ASSERT_EQ(InsertUnit(request, sink), InstallOutcome::Installed);
    }

    // Opens the history from the main window; in it, selects the row and clicks "Снять установку", answering its
    // question with yes. The rows the window listed before, as "id|unit|title|package|mod|state" in UTF-8, and the
    // boxes shown; uninstallEnabled tells whether the button was on for the row.
    std::vector<std::string> UninstallRow(int row, bool yes, std::vector<MessageBoxRecord>& shown) {
        std::vector<std::string> rows;
        ModalHook hook([&](QDialog& dialog) {
            auto& form = dynamic_cast<TForm5&>(dialog);
            QTreeWidget* list = Control<QTreeWidget>(form, "ListView1");
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                std::string cells;
                for (const int column : {0, 2, 3, 4, 5, 7}) {
                    cells += (cells.empty() ? "" : "|") + list->topLevelItem(i)->text(column).toStdString();
                }
                rows.push_back(cells);
            }
            list->setCurrentItem(list->topLevelItem(row));
            uninstallEnabled = Control<QPushButton>(form, "Button1")->isEnabled();
            MessageBoxRecorder recorder;
            recorder.SetNextAnswer(yes);
            Control<QPushButton>(form, "Button1")->click();
            shown = recorder.Boxes();
            for (MessageBoxRecord& box : shown) box.text = std::string(box.text);
        });
        Control<QToolButton>(*Form1, "SpeedButton6")->click();
        EXPECT_EQ(hook.Shown(), std::vector<QString>{QStringLiteral("Form5")});
        return rows;
    }

    std::string Mod() const { return "\"East Wind\" (" + mod.Text() + ")"; }

    bool uninstallEnabled = false;
    ModFolder mod;
    ProgramFolder program;
    WholeMod before;
};

TEST_F(HistoryDialogTest, ListsTheInstallsAndTakesTheChosenOneOutOnYes) {
    Install(1);
    const WholeMod firstAlone = ReadWholeMod(mod.Path());
    Install(2);
    const WholeMod both = ReadWholeMod(mod.Path());
    Start();
    std::vector<MessageBoxRecord> shown;
    const std::string question = "Снять установку юнита \"Отряд 2\" из мода " + Mod() + " (установка 0002 от " +
                                 ShownDate(ReadHistory(program.Text()).records[0].date) +
                                 ")?\r\rМод станет таким, каким его сделали бы остальные установки.";

    const std::vector<std::string> rows = UninstallRow(0, false, shown);
    EXPECT_EQ(rows, (std::vector<std::string>{"0002|unit2|Отряд 2|unit2.morvex|East Wind|внедрён",
                                              "0001|unit1|Отряд 1|unit1.morvex|East Wind|внедрён"}));
    EXPECT_EQ(shown, (std::vector<MessageBoxRecord>{{MessageBoxKind::Question, "Confirm", question}}));
    EXPECT_EQ(ReadWholeMod(mod.Path()), both);

    UninstallRow(0, true, shown);
    EXPECT_EQ(shown, (std::vector<MessageBoxRecord>{{MessageBoxKind::Question, "Confirm", question},
                                                    {MessageBoxKind::Information, "Information",
                                                     "Установка юнита \"Отряд 2\" снята из мода " + Mod() + "."}}));
    EXPECT_EQ(ReadWholeMod(mod.Path()), firstAlone);

    // Once taken out, it is listed so and its button is off; the earlier one still can be taken out.
    EXPECT_EQ(UninstallRow(0, true, shown)[0], "0002|unit2|Отряд 2|unit2.morvex|East Wind|снят");
    EXPECT_FALSE(uninstallEnabled);
    EXPECT_TRUE(shown.empty());
    UninstallRow(1, true, shown);
    EXPECT_TRUE(uninstallEnabled);
    EXPECT_EQ(ReadWholeMod(mod.Path()), before);
}

TEST_F(HistoryDialogTest, AConflictIsNamedInAnErrorBoxAndNothingChanges) {
    Install(1);
    Install(2);
    const std::string unitList = mod.File(kModUnitList);
    std::string bytes = ReadBytes(unitList);
    bytes.replace(bytes.find("unit1_model"), 11, "edited_mdl1");
    WriteBytes(unitList, bytes);
    const WholeMod edited = ReadWholeMod(mod.Path());
    Start();
    std::vector<MessageBoxRecord> shown;
    UninstallRow(1, true, shown);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], (MessageBoxRecord{MessageBoxKind::Error, "Error",
                                          "Снять установку юнита \"Отряд 1\" из мода " + Mod() +
                                              " нельзя, ничего не изменено:\rdata\\export_descr_unit.txt: добавленный "
                                              "установкой текст с тех пор изменён\r\rСначала снимите более поздние "
                                              "установки, изменившие эти файлы."}));
    EXPECT_EQ(ReadWholeMod(mod.Path()), edited);
}

// An uninstall cut short is offered at the next start as what it is: its put-back keeps the install in the mod.
TEST_F(HistoryDialogTest, AnUnfinishedUninstallIsOfferedAsOneAtTheStart) {
    Install(1);
    const WholeMod installed = ReadWholeMod(mod.Path());
    InstallJournal journal;
    journal.modName = "East Wind";
    journal.modFolder = mod.Text();
    journal.unitType = "unit1";
    journal.unitTitle = std::string("Отряд 1");
    journal.date = "01.02.2025";
    journal.historyId = "0001";
    journal.uninstall = true;
    WriteJournal(program.Text(), journal);
    boxes->SetNextAnswer(true);
    Start();
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0],
              "Снятие установки юнита \"Отряд 1\" из мода " + Mod() +
                  " от 01.02.2025 не было завершено: в моде может быть лишь часть его изменений, и игра может "
                  "не запуститься.\r\rВернуть мод в то состояние, в котором он был до снятия (юнит останется в "
                  "моде)?");
    EXPECT_EQ(texts[1], "Мод " + Mod() + " возвращён в то состояние, в котором он был до снятия установки.");
    EXPECT_FALSE(ReadLastInstall(program.Text()));
    EXPECT_EQ(ReadRecord(program.Text(), "0001")->state, RecordState::Installed);
    EXPECT_EQ(ReadWholeMod(mod.Path()), installed);
}

TEST_F(HistoryDialogTest, InEnglishTheColumnsStatesAndBoxesAreEnglish) {
    Install(1);
    const EnglishInterface english(Program());
    Start();
    std::vector<MessageBoxRecord> shown;
    QStringList headings;
    ModalHook hook([&](QDialog& dialog) {
        auto& form = dynamic_cast<TForm5&>(dialog);
        for (int i = 0; i < Control<QTreeWidget>(form, "ListView1")->columnCount(); ++i)
            headings << Control<QTreeWidget>(form, "ListView1")->headerItem()->text(i);
    });
    Control<QToolButton>(*Form1, "SpeedButton6")->click();
    EXPECT_EQ(headings.join(QLatin1Char('|')),
              QStringLiteral("Number|Date and time|Unit|Name|Package|Mod|Mod folder|State"));
    const std::vector<std::string> rows = UninstallRow(0, true, shown);
    EXPECT_EQ(rows, (std::vector<std::string>{"0001|unit1|Отряд 1|unit1.morvex|East Wind|installed"}));
    EXPECT_EQ(shown.back().text, "The unit \"Отряд 1\" was uninstalled from the mod " + Mod() + ".");
    EXPECT_EQ(ReadWholeMod(mod.Path()), before);
}

}  // namespace
}  // namespace morvex::test
