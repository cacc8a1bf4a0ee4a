// The main window's restore button: after a complete install its box asks, naming the mod, the unit and the day,
// whether to put the mod back; Yes puts it back byte for byte, and files changed since are named and put back only on
// a second Yes. Without the journal of a complete install it shows where the backups are, as it always did.

#include <QToolButton>
#include <filesystem>
#include <string>
#include <vector>

#include "Controls.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "history/InstallRecord.h"
#include "history/Uninstall.h"
#include "install/InsertUnit.h"
#include "journal/ModRestore.h"
#include "platform/CodePage.h"
#include "platform/SysUtils.h"
#include "support/FileBytes.h"
#include "support/InstallFixture.h"
#include "support/InstallScene.h"
#include "support/JournalSamples.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"

namespace morvex::test {
namespace {

class RestoreButtonTest : public ProgramWindows {
protected:
    RestoreButtonTest() : mod(dir.Path() / "mods" / "EastWind"), program(Program(), {"gauls"}) {
        WriteOptions(Library(), {{"East Wind", mod.Text()}});
        before = ReadWholeMod(mod.Path());
    }

    void Install() {
        InstallRequest request = UnitRequest(mod.Text(), program.Text(), {"gauls"});
        request.modName = "East Wind";
        request.unitTitle = std::string("Гастаты");
        RecordingInstallSink sink;
        ASSERT_EQ(InsertUnit(request, sink), InstallOutcome::Installed);
        installed = ReadWholeMod(mod.Path());
    }

    // Clicks the button with answers for its questions, in order; the boxes it showed, as UTF-8.
    std::vector<MessageBoxRecord> Click(std::vector<bool> answers) {
        std::size_t next = 0;
        MessageBoxRecorder recorder([&](const MessageBoxRecord& box) {
            if (box.kind == MessageBoxKind::Question && next < answers.size()) recorder.SetNextAnswer(answers[next++]);
        });
        if (!answers.empty()) recorder.SetNextAnswer(answers[next++]);
        // The window enables the button as it paints, when the backup log is there.
        Form1->repaint();
        EXPECT_TRUE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled());
        Control<QToolButton>(*Form1, "SpeedButton4")->click();
        std::vector<MessageBoxRecord> shown = recorder.Boxes();
        for (MessageBoxRecord& box : shown) box.text = std::string(box.text);
        return shown;
    }

    std::string BackupsLine() const {
        return "Сохраненные файлы находятся в папке " + (std::filesystem::path(program.Text()) / "Backup").string();
    }
    std::string Question() const {
        return BackupsLine() + "\r\rВернуть мод \"East Wind\" (" + mod.Text() +
               ") в то состояние, в котором он был до установки юнита \"Гастаты\" от " + std::string(DateToStr()) + "?";
    }
    std::string Restored() const {
        return "Мод \"East Wind\" (" + mod.Text() + ") возвращён в то состояние, в котором он был до установки.";
    }

    ModFolder mod;
    ProgramFolder program;
    WholeMod before;
    WholeMod installed;
};

// Without a journal (an older version's install, or one put back already) the box says where the backups are and that
// there is nothing to put back; a put-back the user declined at the start is offered again.
TEST_F(RestoreButtonTest, WithoutACompleteInstallItSaysWhatThereIsToPutBack) {
    const std::vector<MessageBoxRecord> nothing{
        {MessageBoxKind::Information, "Information",
         BackupsLine() + "\r\rВернуть мод автоматически нечего: последняя установка уже отменена, или её сделала "
                         "прежняя версия программы, не писавшая журнал."}};
    // The backup log of an install that kept no journal.
    WriteBytes(program.Backup("backup.info"), "Backup info File. Morvex Unit Browser\r\n");
    Start();
    EXPECT_EQ(Click({}), nothing);

    Install();
    MarkJournalUnfinished(program.Text());
    const std::vector<MessageBoxRecord> putBack{
        {MessageBoxKind::Question, "Confirm",
         "Установка юнита \"Гастаты\" в мод \"East Wind\" (" + mod.Text() + ") от " + std::string(DateToStr()) +
             " не была завершена: в моде может быть лишь часть её изменений, и игра может не запуститься.\r\rВернуть "
             "мод в то состояние, в котором он был до этой установки?"},
        {MessageBoxKind::Information, "Information", Restored()}};
    EXPECT_EQ(Click({true}), putBack);
    EXPECT_EQ(ReadWholeMod(mod.Path()), before);
    // Right after the put-back nothing is left to restore, and the button is off.
    Form1->repaint();
    EXPECT_FALSE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled());
}

TEST_F(RestoreButtonTest, YesPutsTheModBackAndNoLeavesIt) {
    Install();
    Start();
    EXPECT_EQ(Click({false}), (std::vector<MessageBoxRecord>{{MessageBoxKind::Question, "Confirm", Question()}}));
    EXPECT_EQ(ReadWholeMod(mod.Path()), installed);
    ASSERT_TRUE(ReadLastInstall(program.Text()));

    EXPECT_EQ(Click({true}), (std::vector<MessageBoxRecord>{{MessageBoxKind::Question, "Confirm", Question()},
                                                            {MessageBoxKind::Information, "Information", Restored()}}));
    EXPECT_EQ(ReadWholeMod(mod.Path()), before);
    EXPECT_FALSE(ReadLastInstall(program.Text()));
}

// Once the last install is out of its mod again, by the button or by an uninstall, the button has nothing to do.
TEST_F(RestoreButtonTest, AfterThePutBackOrAnUninstallOfTheLastInstallTheButtonIsOff) {
    Install();
    Start();
    Click({true});
    Form1->repaint();
    EXPECT_FALSE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled());

    Install();
    Form1->repaint();
    EXPECT_TRUE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled());
    const History history = ReadHistory(program.Text());
    ASSERT_FALSE(history.records.empty());
    ASSERT_EQ(UninstallRecord(program.Text(), history.records[0].id).result, UninstallResult::Uninstalled);
    Form1->repaint();
    EXPECT_FALSE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled());
}

TEST_F(RestoreButtonTest, FilesChangedSinceAreNamedAndPutBackOnlyOnASecondYes) {
    Install();
    const std::string modelFile = mod.File(kModModelFile);
    WriteBytes(modelFile, ReadBytes(modelFile) + "type\t\t\t\tsomeone_elses\r\n");
    const WholeMod changed = ReadWholeMod(mod.Path());
    const std::string changedSince =
        "Эти файлы мода изменены после установки юнита \"Гастаты\":\r"
        "data\\descr_model_battle.txt\r\rЕсли вернуть мод, эти изменения будут потеряны. "
        "Вернуть всё равно?";
    Start();
    EXPECT_EQ(Click({true, false}),
              (std::vector<MessageBoxRecord>{{MessageBoxKind::Question, "Confirm", Question()},
                                             {MessageBoxKind::Question, "Confirm", changedSince}}));
    EXPECT_EQ(ReadWholeMod(mod.Path()), changed);

    EXPECT_EQ(Click({true, true}),
              (std::vector<MessageBoxRecord>{{MessageBoxKind::Question, "Confirm", Question()},
                                             {MessageBoxKind::Question, "Confirm", changedSince},
                                             {MessageBoxKind::Information, "Information", Restored()}}));
    EXPECT_EQ(ReadWholeMod(mod.Path()), before);
}

// The question may stay open long: another process of the program folder (`morvex`, a second window program) can
// install or restore meanwhile. Yes then puts back nothing it was not asked about.
TEST_F(RestoreButtonTest, YesToAnInstallThatIsNoLongerTheLastChangesNothing) {
    Install();
    Start();
    InstallRequest second = UnitRequest(mod.Text(), program.Text(), {"gauls"});
    second.unitEntryLines = {"type second_unit"};
    second.modelName = "second_model";
    WholeMod afterSecond;
    MessageBoxRecorder recorder([&](const MessageBoxRecord& box) {
        if (box.kind != MessageBoxKind::Question) return;
        RecordingInstallSink sink;
        EXPECT_EQ(InsertUnit(second, sink), InstallOutcome::Installed);
        afterSecond = ReadWholeMod(mod.Path());
    });
    recorder.SetNextAnswer(true);
    Form1->repaint();
    Control<QToolButton>(*Form1, "SpeedButton4")->click();

    ASSERT_EQ(recorder.Boxes().size(), 2u);
    EXPECT_EQ(recorder.Boxes()[1].kind, MessageBoxKind::Error);
    EXPECT_EQ(std::string(recorder.Boxes()[1].text),
              "Ошибка: пока вопрос был открыт, другая копия программы внедрила юнит или вернула мод, и последняя "
              "установка уже не та, о которой шла речь. Ничего не изменено.");
    EXPECT_NE(afterSecond, installed);
    EXPECT_EQ(ReadWholeMod(mod.Path()), afterSecond);
    EXPECT_EQ(ReadLastInstall(program.Text())->unitType, "second_unit");
}

}  // namespace
}  // namespace morvex::test
