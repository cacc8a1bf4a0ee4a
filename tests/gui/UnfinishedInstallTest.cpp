// The next start after an install that was cut short: the program asks whether to put the mod back, naming it; Yes
// puts it back byte for byte, No leaves it and the start after asks again.

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramWindows.h"
#include "install/InsertUnit.h"
#include "journal/InstallJournal.h"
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

class UnfinishedInstallTest : public ProgramWindows {
protected:
    // The base class is constructed first, so dir and Program() can be used for the members.
    UnfinishedInstallTest() : mod(dir.Path() / "mods" / "EastWind"), program(Program(), {"gauls"}) {
        WriteOptions(Library(), {{"East Wind", mod.Text()}});
        // Read before InsertUnit(), since this is the state that Yes has to bring back exactly.
        before = ReadWholeMod(mod.Path());
        InstallRequest request = UnitRequest(mod.Text(), program.Text(), {"gauls"});
        // The question names the mod by this name, so it matches the one in the options.
        request.modName = "East Wind";
        RecordingInstallSink sink;
        // An ASSERT cannot be used in a constructor, so a failed install is recorded with EXPECT
        // and the constructor runs on.
        EXPECT_EQ(InsertUnit(request, sink), InstallOutcome::Installed);
        MarkJournalUnfinished(program.Text());
        cutShort = ReadWholeMod(mod.Path());
    }

    std::string Question() const {
        return "Установка юнита \"test_unit\" в мод \"East Wind\" (" + mod.Text() + ") от " + std::string(DateToStr()) +
               " не была завершена: в моде может быть лишь часть её изменений, и игра может не запуститься.\r\r"
               "Вернуть мод в то состояние, в котором он был до этой установки?";
    }
    std::vector<MessageBoxKind> Kinds() const {
        std::vector<MessageBoxKind> kinds;
        for (const MessageBoxRecord& box : boxes->Boxes()) kinds.push_back(box.kind);
        return kinds;
    }

    ModFolder mod;
    ProgramFolder program;
    WholeMod before;
    WholeMod cutShort;
};

TEST_F(UnfinishedInstallTest, YesPutsTheModBackAsItWas) {
    // Given before the start, because the question is asked and answered while Start() runs.
    boxes->SetNextAnswer(true);
    Start();
    EXPECT_EQ(Kinds(), (std::vector<MessageBoxKind>{MessageBoxKind::Question, MessageBoxKind::Information}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Question(), "Мод \"East Wind\" (" + mod.Text() +
                                                                    ") возвращён в то состояние, в котором он был до "
                                                                    "установки."}));
    EXPECT_EQ(ReadWholeMod(mod.Path()), before);
    // No journal is left to read after the mod has been put back, and so the restart below has
    // nothing to ask.
    EXPECT_FALSE(ReadLastInstall(program.Text()));
    // The start-up goes on to its About box.
    EXPECT_EQ(modals->Shown(), std::vector<QString>{QStringLiteral("Form4")});

    boxes->Clear();
    Restart();
    EXPECT_TRUE(boxes->Boxes().empty());
}

TEST_F(UnfinishedInstallTest, NoLeavesTheModAndTheNextStartAsksAgain) {
    // No answer is set here, and the box then counts as answered with No.
    Start();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Question()});
    EXPECT_EQ(ReadWholeMod(mod.Path()), cutShort);
    // Stops the test if there is no journal, since the next line dereferences the result.
    ASSERT_TRUE(ReadLastInstall(program.Text()));
    EXPECT_TRUE(ReadLastInstall(program.Text())->NeedsPutBack());

    // Drops the first question, so the one expected below can only come from the restart.
    boxes->Clear();
    Restart();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Question()});
    EXPECT_EQ(ReadWholeMod(mod.Path()), cutShort);
}

// A damaged journal is named in an error box; nothing is put back, and the program starts all the same.
TEST_F(UnfinishedInstallTest, ADamagedJournalIsReportedAndChangesNothing) {
    const std::string journal = program.Backup(kJournalName);
    // Keeps only the first 40 bytes, so the journal exists but breaks off.
    WriteBytes(journal, ReadBytes(journal).substr(0, 40));
    Start();
    // The error box stands alone: with an unreadable journal the question is not asked at all.
    EXPECT_EQ(Kinds(), std::vector<MessageBoxKind>{MessageBoxKind::Error});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Ошибка: журнал установки " + JournalPath(program.Text()) +
                                                   " повреждён (он обрывается), вернуть мод по нему нельзя. Ничего "
                                                   "не изменено."});
    EXPECT_EQ(ReadWholeMod(mod.Path()), cutShort);
    EXPECT_EQ(modals->Shown(), std::vector<QString>{QStringLiteral("Form4")});
}

}  // namespace
}  // namespace morvex::test
