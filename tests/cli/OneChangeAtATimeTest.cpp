// Two `morvex` processes of one program folder at the same moment, as a user starts them from two terminals (or the
// window program and a terminal): whatever order the system gives them, the mod afterwards is what the operations
// that went through give when run one after the other, one that was refused changed nothing, and a restore
// afterwards gives the mod as it was before the last install that went through.

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>

#include "install/ChangeLocks.h"
#include "install/InstallTexts.h"
#include "install/TempExtraction.h"
#include "journal/InstallJournal.h"
#include "platform/CodePage.h"
#include "support/CliProgram.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/ModFolder.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

// Each round starts three or four programs, which Wine starts several times slower than Linux does: there the rounds
// are fewer, and the Linux run keeps the fifty that give the system's scheduling its chances.
#ifdef _WIN32
constexpr int kRounds = 15;
#else
constexpr int kRounds = 50;
#endif

// A second unit, of its own type, model and names, so that it installs beside the first.
PackageContent SecondUnit() {
    PackageContent content = UnitPackage();
    content.unitTitle = "Second Unit";
    content.modelName = "second_unit";
    content.modelData = ToBytes("second model bytes");
    content.modelEntryLines.front() = "type\t\t\t\tsecond_unit";
    content.unitEntryLines = {"type             Second Unit", "dictionary       second_unit      ; Second",
                              "category         cavalry", "soldier          old_model, 20, 0, 1"};
    content.unitNameLines = {"{second_unit}Second Unit", "{second_unit_descr}Another unit for tests"};
    return content;
}

bool WentThrough(const CliResult& result) {
    return result.status == 0;
}

// What a refused operation says: another one held the program folder.
const char* const kBusy = "Дождитесь, пока это закончится, и повторите. Ничего не изменено.";

class OneChangeAtATimeTest : public testing::Test {
protected:
    OneChangeAtATimeTest() : cli_(dir_.Path() / "program") {
        Package(UnitPackage()).Save(first_);
        Package(SecondUnit()).Save(second_);
        ModFolder mod(Mod());
        original_ = Now();
    }

    fs::path Mod() const { return dir_.Path() / "mods" / "EastWind"; }
    CliResult Install(const fs::path& package) const {
        return cli_.Run({"install", package.string(), "--mod", Mod().string()});
    }
    CliResult Restore() const { return cli_.Run({"restore"}); }

    // The mod and the Backup folder with its journal.
    struct State {
        FileTree mod, backup;
    };
    State Now() const { return {ReadFileTree(Mod()), ReadFileTree(cli_.BackupFolder())}; }
    void Return(const State& state) const {
        RestoreTree(Mod(), state.mod);
        RestoreTree(cli_.BackupFolder(), state.backup);
    }
    // The mod after installing these packages one after the other, from the state given.
    FileTree AfterInstalls(const State& from, const std::vector<fs::path>& packages) {
        Return(from);
        for (const fs::path& package : packages) EXPECT_EQ(Install(package).status, 0);
        return ReadFileTree(Mod());
    }

    // Both at the same moment.
    static std::pair<CliResult, CliResult> Race(const std::function<CliResult()>& one,
                                                const std::function<CliResult()>& other) {
        CliResult first;
        std::thread side([&] { first = one(); });
        CliResult second = other();
        side.join();
        return {first, second};
    }

    // One that did not go through was refused, with a message saying so; anything else is a fault.
    static void ExpectWentThroughOrRefused(const CliResult& result, const char* otherRefusal = nullptr) {
        if (WentThrough(result)) return;
        EXPECT_EQ(result.status, 1);
        const bool busy = result.err.find(kBusy) != std::string::npos;
        const bool refused = otherRefusal != nullptr && result.err.find(otherRefusal) != std::string::npos;
        EXPECT_TRUE(busy || refused) << result.err;
    }

    // A restore now gives the mod as it was before the last install that went through, or, when there is none to
    // put back, says so and changes nothing.
    void ExpectRestoreGives(const std::optional<FileTree>& beforeLastInstall) const {
        const FileTree now = ReadFileTree(Mod());
        const CliResult restore = Restore();
        if (beforeLastInstall) {
            EXPECT_EQ(restore.status, 0) << restore.err;
            EXPECT_EQ(ReadFileTree(Mod()), *beforeLastInstall);
        } else {
            EXPECT_NE(restore.err.find("Нечего возвращать"), std::string::npos) << restore.err;
            EXPECT_EQ(ReadFileTree(Mod()), now);
        }
    }

    TempDir dir_;
    const CliProgram cli_;
    const fs::path first_ = dir_.Path() / "first.morvex";
    const fs::path second_ = dir_.Path() / "second.morvex";
    State original_;
};

TEST_F(OneChangeAtATimeTest, TwoInstallsIntoOneMod) {
    const FileTree first = AfterInstalls(original_, {first_});
    const FileTree firstThenSecond = AfterInstalls(original_, {first_, second_});
    const FileTree second = AfterInstalls(original_, {second_});
    const FileTree secondThenFirst = AfterInstalls(original_, {second_, first_});
    ASSERT_NE(firstThenSecond, secondThenFirst);

    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Return(original_);
        const auto [one, other] = Race([&] { return Install(first_); }, [&] { return Install(second_); });
        ExpectWentThroughOrRefused(one);
        ExpectWentThroughOrRefused(other);
        const FileTree after = ReadFileTree(Mod());
        if (WentThrough(one) && WentThrough(other)) {
            ASSERT_TRUE(after == firstThenSecond || after == secondThenFirst);
            ExpectRestoreGives(after == firstThenSecond ? first : second);
        } else if (WentThrough(one) || WentThrough(other)) {
            EXPECT_EQ(after, WentThrough(one) ? first : second);
            ExpectRestoreGives(original_.mod);
        } else {
            EXPECT_EQ(after, original_.mod);
        }
    }
}

TEST_F(OneChangeAtATimeTest, AnInstallAndARestore) {
    // The second unit is installed, complete: the restore would take it out.
    AfterInstalls(original_, {second_});
    const State secondInstalled = Now();
    const FileTree secondThenFirst = AfterInstalls(secondInstalled, {first_});
    const FileTree first = AfterInstalls(original_, {first_});

    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Return(secondInstalled);
        const auto [install, restore] = Race([&] { return Install(first_); }, [&] { return Restore(); });
        ExpectWentThroughOrRefused(install);
        ExpectWentThroughOrRefused(restore);
        const FileTree after = ReadFileTree(Mod());
        if (WentThrough(install) && WentThrough(restore)) {
            // The restore first gives the original mod, the install then adds the first unit; the install first
            // is taken out again by the restore.
            ASSERT_TRUE(after == first || after == secondInstalled.mod);
            ExpectRestoreGives(after == first ? std::optional(original_.mod) : std::nullopt);
        } else if (WentThrough(install)) {
            EXPECT_EQ(after, secondThenFirst);
            ExpectRestoreGives(secondInstalled.mod);
        } else if (WentThrough(restore)) {
            EXPECT_EQ(after, original_.mod);
            ExpectRestoreGives(std::nullopt);
        } else {
            EXPECT_EQ(after, secondInstalled.mod);
        }
    }
}

// The put-back of an install cut short, as the windows make it at their start and `morvex restore` makes it, while
// another install begins.
TEST_F(OneChangeAtATimeTest, APutBackOfAnInstallCutShortAndAnInstall) {
    // The second unit's install, killed after its last change and before its journal was marked complete.
    AfterInstalls(original_, {second_});
    State cutShort = Now();
    InstallJournal journal = ParseJournal(cutShort.backup.at(kJournalName));
    journal.state = JournalState::Installing;
    for (JournalFile& file : journal.files) {
        file.after.reset();
        file.reached = true;
    }
    cutShort.backup[kJournalName] = FormatJournal(journal);
    const FileTree first = AfterInstalls(original_, {first_});
    // An install finds the earlier one unfinished and is refused.
    const std::string unfinished = std::string(InstallText(installtext::kEarlierInstallUnfinished, {"Second Unit"}));
    const std::string unfinishedStart = unfinished.substr(0, unfinished.find("%s"));

    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Return(cutShort);
        const auto [putBack, install] = Race([&] { return Restore(); }, [&] { return Install(first_); });
        ExpectWentThroughOrRefused(putBack);
        ExpectWentThroughOrRefused(install, unfinishedStart.c_str());
        const FileTree after = ReadFileTree(Mod());
        if (WentThrough(install)) {
            // Only once the mod was put back.
            EXPECT_TRUE(WentThrough(putBack));
            EXPECT_EQ(after, first);
            ExpectRestoreGives(original_.mod);
        } else if (WentThrough(putBack)) {
            EXPECT_EQ(after, original_.mod);
            ExpectRestoreGives(std::nullopt);
        } else {
            EXPECT_EQ(after, cutShort.mod);
        }
    }
}

// An operation that finds the program folder or the mod taken for longer than its wait is refused, says what holds
// it, and changes nothing: not the mod, not the journal, and, refused at the program folder, not the temp folder.
TEST_F(OneChangeAtATimeTest, ARefusedOperationNamesWhatHoldsItAndChangesNothing) {
    AfterInstalls(original_, {first_});
    struct Case {
        const char* name;
        // Otherwise the mod's folder, as a program of another folder holds it: the install has extracted its package
        // into its own temp folder by then, as selecting the package in the window does.
        bool programFolder;
        std::function<CliResult()> run;
        std::string holderSays;  // what the holder of the program folder says it does
    };
    // The holders below never let go: the refusal need not wait the whole time.
    const ScopedVariable shortWait(kChangeLockWaitVariable, "200");
    const Case cases[] = {
        {"an install while another install holds the program folder", true, [&] { return Install(second_); },
         InstallText(installtext::kHeldByInstall, ModTitle("Other Mod", "/other"))},
        {"a restore while a package is extracted", true, [&] { return Restore(); },
         InstallText(installtext::kHeldByExtraction, "some.morvex")},
        {"an install while a program of another folder changes the mod", false, [&] { return Install(second_); },
         InstallText(installtext::kHeldModElsewhere, Mod().string())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ProgramFolderLock> program;
        std::optional<ModFolderLock> mod;
        if (c.programFolder) {
            program.emplace(cli_.Text(), c.holderSays);
        } else {
            mod.emplace(Mod().string());
        }
        const State before = Now();
        const FileTree temp = ReadFileTree(cli_.Path() / "temp");
        const CliResult refused = c.run();
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("Ошибка: " + std::string(c.holderSays) + ". " + kBusy), std::string::npos)
            << refused.err;
        EXPECT_EQ(ReadFileTree(Mod()), before.mod);
        // Past the program folder, the install's own extraction has left its mark beside the lock.
        const auto withoutMark = [&c](FileTree backup) {
            if (!c.programFolder) backup.erase(kExtractionMarkName);
            return backup;
        };
        EXPECT_EQ(withoutMark(ReadFileTree(cli_.BackupFolder())), withoutMark(before.backup));
        if (c.programFolder) {
            EXPECT_EQ(ReadFileTree(cli_.Path() / "temp"), temp);
        }
    }
    // Let go, they take it at once.
    EXPECT_EQ(Install(second_).status, 0);
}

// While an install runs, its journal says "installing": an install refused meanwhile must not take it for one cut
// short and advise putting the mod back.
TEST_F(OneChangeAtATimeTest, ARefusalWhileAnInstallRunsGivesNoAdviceToPutBack) {
    AfterInstalls(original_, {second_});
    InstallJournal journal = ParseJournal(ReadBytes((cli_.BackupFolder() / kJournalName).string()));
    journal.state = JournalState::Installing;
    for (JournalFile& file : journal.files) {
        file.after.reset();
        file.reached = true;
    }
    WriteBytes((cli_.BackupFolder() / kJournalName).string(), FormatJournal(journal));
    const State running = Now();
    {
        const ScopedVariable shortWait(kChangeLockWaitVariable, "200");
        const ProgramFolderLock install(cli_.Text(), InstallText(installtext::kHeldByInstall, Mod().string()));
        const CliResult refused = Install(first_);
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find(kBusy), std::string::npos) << refused.err;
        EXPECT_EQ(refused.err.find("morvex restore"), std::string::npos) << refused.err;
        EXPECT_EQ(ReadFileTree(Mod()), running.mod);
    }
    // Once nothing holds it, the journal is one cut short, and the advice is given.
    EXPECT_NE(Install(first_).err.find("morvex restore"), std::string::npos);
}

}  // namespace
}  // namespace morvex::test
