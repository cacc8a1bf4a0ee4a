// Taking one install of the history out of its mod: the mod is left byte for byte as the other installs alone leave
// it, in every order; a conflict stops it before any change; the history keeps installs into several mods.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "history/InstallRecord.h"
#include "history/Uninstall.h"
#include "install/InsertUnit.h"
#include "journal/ModRestore.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/InstallScene.h"
#include "support/JournalSamples.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

namespace fs = std::filesystem;
using test::ModFiles;
using test::ModFolder;
using test::ProgramFolder;
using test::WholeMod;

// Both the program folder and the requests use these two factions, so the counts and paths
// expected below follow from them: one install records two textures, two cards and two info
// images.
const std::vector<std::string> kFactions = {"gauls", "romans_julii"};

// A mod, a program folder beside it and numbered units to install into it.
struct Bench {
    // The mod and the program folder are siblings under the root, so benches in one temporary
    // folder stay apart as long as their roots differ.
    Bench(const fs::path& root, const ModFiles& files)
        : mod(root / "mod", files), program(root / "program", kFactions) {}

    // Installs the unit with number n and returns the id of its record. ReadHistory lists the
    // newest record first, so front() is the install just made. The check is an EXPECT because a
    // gtest ASSERT cannot be used in a function that returns a value.
    std::string Install(int n) const {
        test::RecordingInstallSink sink;
        const InstallRequest request =
            test::NumberedUnit(test::UnitRequest(mod.Text(), program.Text(), kFactions), n, program);
        EXPECT_EQ(InsertUnit(request, sink), InstallOutcome::Installed);
        return ReadHistory(program.Text()).records.front().id;
    }
    // Reads the mod from disk at each call, so a value taken before a change can be compared with
    // one taken after it.
    WholeMod Mod() const { return test::ReadWholeMod(mod.Path()); }

    ModFolder mod;
    ProgramFolder program;
};

// A name file with LF line ends and no line break after its last line: the first install rewrites its line breaks.
ModFiles LfNameFile() {
    ModFiles files;
    // The byte order mark is written out as the first character of the text. The other mod files
    // keep the defaults of ModFiles.
    files.nameFile = test::Utf16File(u"\xFEFF{a}A\n{b}B");
    return files;
}

// Installs units 0, 1 and 2, then takes them out in each of the six possible orders. After each
// removal the mod must equal a fresh one that only ever got the units still left, so leftovers of
// the removed unit and damage to its neighbours both show as a difference.
TEST(UninstallTest, AnyInstallTakenOutLeavesTheModAsTheOthersAloneLeaveIt) {
    const struct {
        const char* name;
        ModFiles files;
    } mods[] = {{"the small mod", ModFiles{}}, {"a name file with LF line ends", LfNameFile()}};
    // Each kind of mod gets its own temporary folder, because the folder names below, such as
    // order012 and alone01, are the same for both kinds.
    for (const auto& kind : mods) {
        SCOPED_TRACE(kind.name);
        test::TempDir dir;
        // The mod each set of units, installed in their order into a fresh mod, gives.
        std::map<std::vector<int>, WholeMod> installedAlone;
        // Builds the expected mod for a list of units on first use and keeps it, since different
        // orders pass through the same lists: seven in all, from two units down to none. For the
        // empty list it is the untouched mod, so the last removal has to bring back the original
        // bytes, LF line ends included.
        const auto alone = [&](const std::vector<int>& units) {
            if (!installedAlone.count(units)) {
                std::string name = "alone";
                for (const int n : units) name += std::to_string(n);
                const Bench fresh(dir.Path() / name, kind.files);
                for (const int n : units) fresh.Install(n);
                installedAlone[units] = fresh.Mod();
            }
            return installedAlone[units];
        };
        // Has to start sorted: next_permutation goes through the larger orders and returns false
        // once it wraps round to the sorted one, so another start would skip some.
        std::vector<int> order = {0, 1, 2};
        do {
            std::string name = "order";
            for (const int n : order) name += std::to_string(n);
            SCOPED_TRACE(name);
            const Bench bench(dir.Path() / name, kind.files);
            std::vector<std::string> ids;
            // The units are always installed as 0, 1, 2 and only the removal order varies, so ids
            // can be indexed by the unit number.
            for (int n = 0; n < 3; ++n) ids.push_back(bench.Install(n));
            // Stays in ascending order, since erase keeps the order of the rest. That is also the
            // install order, which the fresh mod must repeat. For the order 1, 0, 2 it goes {0,
            // 2}, {2}, {}.
            std::vector<int> left = {0, 1, 2};
            for (const int n : order) {
                const UninstallOutcome outcome =
                    UninstallRecord(bench.program.Text(), ids[static_cast<std::size_t>(n)]);
                // An ASSERT, because after a refused removal the mod still holds the unit and the
                // later comparisons would mean nothing. The conflicts are printed to show what
                // stopped it.
                ASSERT_EQ(outcome.result, UninstallResult::Uninstalled) << testing::PrintToString(outcome.conflicts);
                left.erase(std::find(left.begin(), left.end(), n));
                EXPECT_EQ(bench.Mod(), alone(left)) << "after unit " << n;
            }
            // With the three installs taken out there is no last install to restore, yet their
            // records stay in the history, marked as uninstalled.
            EXPECT_FALSE(ReadLastInstall(bench.program.Text()));
            for (const InstallRecord& record : ReadHistory(bench.program.Text()).records) {
                EXPECT_EQ(record.state, RecordState::Uninstalled);
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(UninstallTest, AConflictInAnyKindOfFileStopsItBeforeAnyChange) {
    const auto edit = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string bytes = test::ReadBytes(path);
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        test::WriteBytes(path, bytes.replace(at, from.size(), to));
    };
    const struct {
        const char* name;
        // The later install is of a unit with the first one's model, once the user renamed the first one's model
        // entry: the install refuses a model name the model file has.
        bool sameModelLater;
        std::function<void(const Bench&)> change;
        std::vector<std::string> conflicts;
    } cases[] = {
        {"a line of its unit entry changed",
         false,
         [&](const Bench& b) { edit(b.mod.File(test::kModUnitList), "unit0_model", "other_model"); },
         {"data\\export_descr_unit.txt: добавленный установкой текст с тех пор изменён"}},
        {"a line of its model entry changed",
         false,
         [&](const Bench& b) { edit(b.mod.File(test::kModModelFile), "unit0_model.CAS, 15", "x.CAS, 15"); },
         {"data\\descr_model_battle.txt: добавленный установкой текст с тех пор изменён"}},
        {"one of its name lines changed",
         false,
         [&](const Bench& b) {
             edit(b.mod.File(test::kModNameFile), test::Utf16File(u"Unit 0"), test::Utf16File(u"Unit X"));
         },
         {"data\\text\\export_units.txt: добавленные установкой строки названий с тех пор изменены"}},
        {"a card it created changed",
         false,
         [&](const Bench& b) { test::WriteBytes(b.mod.File("data/UI/units/gauls/#unit0_dict.TGA"), "edited"); },
         {"data\\UI\\units\\gauls\\#unit0_dict.TGA: файл изменён после установки"}},
        {"an info image it replaced changed",
         false,
         [&](const Bench& b) { test::WriteBytes(b.mod.File("data/UI/unit_info/gauls/unit0_dict_INFO.TGA"), "edited"); },
         {"data\\UI\\unit_info\\gauls\\unit0_dict_INFO.TGA: файл изменён после установки"}},
        {"its model replaced by a later install",
         true,
         [](const Bench&) {},
         {"data\\descr_model_battle.txt: добавленный установкой текст с тех пор изменён",
          "data\\models_unit\\Morvex_importer\\unit0_model.CAS: его заменила более поздняя установка 0002",
          "data\\models_unit\\Morvex_importer\\Textures\\TEX_unit0_model_gauls.TGA.DDS: его заменила более поздняя "
          "установка 0002",
          "data\\models_unit\\Morvex_importer\\Textures\\TEX_unit0_model_romans_julii.TGA.DDS: его заменила более "
          "поздняя установка 0002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const Bench bench(dir.Path(), ModFiles{});
        // An info image of the unit's name is there before it: the install replaces it.
        fs::create_directories(bench.mod.Path() / "data/UI/unit_info/gauls");
        test::WriteBytes(bench.mod.File("data/UI/unit_info/gauls/unit0_dict_INFO.TGA"), "earlier info");
        const std::string first = bench.Install(0);
        const InstallRecord record = ReadRecord(bench.program.Text(), first).value();
        ASSERT_EQ(std::count_if(record.files.begin(), record.files.end(),
                                [](const RecordFile& f) { return f.change == RecordChange::Replaced; }),
                  1);
        if (c.sameModelLater) {
            test::RecordingInstallSink sink;
            InstallRequest later = test::NumberedUnit(
                test::UnitRequest(bench.mod.Text(), bench.program.Text(), kFactions), 1, bench.program);
            later.modelName = "unit0_model";
            ASSERT_EQ(InsertUnit(later, sink), InstallOutcome::Refused);
            edit(bench.mod.File(test::kModModelFile), "\t\t\t\tunit0_model\r\n", "\t\t\t\tunit0_renamed\r\n");
            ASSERT_EQ(InsertUnit(later, sink), InstallOutcome::Installed);
        } else {
            bench.Install(1);
        }
        c.change(bench);
        const WholeMod before = bench.Mod();
        const test::FileTree backup = test::ReadFileTree(bench.program.BackupFolder());
        const UninstallOutcome outcome = UninstallRecord(bench.program.Text(), first);
        EXPECT_EQ(outcome.result, UninstallResult::Conflicts);
        std::vector<std::string> expected;
        for (const std::string& conflict : c.conflicts) expected.push_back(std::string(conflict));
        EXPECT_EQ(outcome.conflicts, expected);
        EXPECT_EQ(bench.Mod(), before);
        EXPECT_EQ(test::ReadFileTree(bench.program.BackupFolder()), backup);
    }
}

// Installs into two mods each keep their record; restore still puts back the last install, and marks its record;
// the first mod's install can still be taken out; nothing is taken out twice.
TEST(UninstallTest, TheHistoryKeepsInstallsIntoTwoModsAndRestoreStillPutsBackTheLast) {
    test::TempDir dir;
    const Bench first(dir.Path() / "first", ModFiles{});
    // Only a mod folder, with no program folder of its own: its install goes through the program
    // folder of the first bench, so both installs share one history.
    const ModFolder second(dir.Path() / "second");
    const WholeMod firstBefore = first.Mod();
    const WholeMod secondBefore = test::ReadWholeMod(second.Path());

    const std::string a = first.Install(0);
    const WholeMod firstAfter = first.Mod();
    test::RecordingInstallSink sink;
    // Built by hand because Bench::Install always installs into the bench's own mod.
    InstallRequest intoSecond =
        test::NumberedUnit(test::UnitRequest(second.Text(), first.program.Text(), kFactions), 1, first.program);
    intoSecond.modName = "Second";
    ASSERT_EQ(InsertUnit(intoSecond, sink), InstallOutcome::Installed);

    History history = ReadHistory(first.program.Text());
    ASSERT_EQ(history.records.size(), 2u);
    EXPECT_TRUE(history.damaged.empty());
    // The newest record comes first, so the install into the second mod has index 0 and the one
    // into the first mod index 1.
    EXPECT_EQ(history.records[0].id, "0002");
    EXPECT_EQ(history.records[0].modName, "Second");
    EXPECT_EQ(history.records[0].package, "unit1.morvex");
    EXPECT_EQ(history.records[1].id, a);
    EXPECT_EQ(history.records[1].unitType, "unit0");
    EXPECT_TRUE(SameModFolder(history.records[1].modFolder, first.mod.Text()));

    // Restore works on the last install only, here the one into the second mod. That mod returns
    // to its earlier bytes, while the first mod and the state of its record stay as they were.
    ASSERT_EQ(RestoreLastInstall(first.program.Text(), RestoreMode::UnlessChanged).result, RestoreResult::Restored);
    EXPECT_EQ(test::ReadWholeMod(second.Path()), secondBefore);
    EXPECT_EQ(first.Mod(), firstAfter);
    history = ReadHistory(first.program.Text());
    EXPECT_EQ(history.records[0].state, RecordState::PutBack);
    EXPECT_EQ(history.records[1].state, RecordState::Installed);
    // A record put back by restore no longer counts as installed, so uninstall turns it down
    // without touching the mod.
    EXPECT_EQ(UninstallRecord(first.program.Text(), "0002").result, UninstallResult::NotInstalled);

    EXPECT_EQ(UninstallRecord(first.program.Text(), a).result, UninstallResult::Uninstalled);
    EXPECT_EQ(first.Mod(), firstBefore);
    EXPECT_EQ(UninstallRecord(first.program.Text(), a).result, UninstallResult::NotInstalled);
    // An id the history does not know gives a different result from a record that was already
    // taken out.
    EXPECT_EQ(UninstallRecord(first.program.Text(), "0009").result, UninstallResult::NoSuchRecord);

    // Pruning takes both records and their copies; the next install still takes a new id.
    EXPECT_EQ(PruneHistory(first.program.Text()), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_TRUE(ReadHistory(first.program.Text()).records.empty());
    EXPECT_FALSE(fs::exists(fs::path(RecordFolderPath(first.program.Text(), "0001"))));
    first.Install(2);
    // The number goes on from 0002 although no record is left; counting from the remaining records
    // would have given 0001 again.
    EXPECT_EQ(ReadHistory(first.program.Text()).records.front().id, "0003");
}

// A mod file the install replaced gets its earlier bytes back; an install whose record cannot be read changes nothing.
TEST(UninstallTest, AReplacedFileGetsItsEarlierBytesBackAndADamagedRecordChangesNothing) {
    // The scene starts with a model and a card already in place, so its install replaces two files
    // and the record has to keep their earlier bytes.
    test::TempDir dir;
    test::InstallScene scene(dir.Path());
    const WholeMod before = scene.Mod();
    test::RecordingInstallSink sink;
    ASSERT_EQ(InsertUnit(scene.Request(), sink), InstallOutcome::Installed);
    const InstallRecord record = ReadHistory(scene.program.Text()).records.at(0);
    const auto replaced = std::count_if(record.files.begin(), record.files.end(),
                                        [](const RecordFile& f) { return f.change == RecordChange::Replaced; });
    EXPECT_EQ(replaced, 2) << "the scene's earlier model and card";

    // The copy of the added bytes that the record keeps for its first file. One extra byte makes
    // it disagree with the record, and uninstall must throw instead of reporting a conflict, since
    // it has nothing reliable to compare the mod with.
    const std::string data = RecordDataPath(scene.program.Text(), record.id, 0, "add");
    const std::string kept = test::ReadBytes(data);
    test::WriteBytes(data, kept + "x");
    const WholeMod installed = scene.Mod();
    EXPECT_THROW(UninstallRecord(scene.program.Text(), record.id), EJournalDamaged);
    EXPECT_EQ(scene.Mod(), installed);
    // With the original bytes back, the same record can be used again, which shows that the failed
    // attempt did not mark it as taken out.
    test::WriteBytes(data, kept);

    EXPECT_EQ(UninstallRecord(scene.program.Text(), record.id).result, UninstallResult::Uninstalled);
    EXPECT_EQ(scene.Mod(), before);
}

// A record of the first version (its hash FNV-1a) is still taken out, and the earlier name file it passes on to a
// later record of the current version is fingerprinted in that one's hash.
TEST(UninstallTest, ARecordOfTheFirstVersionIsStillTakenOut) {
    test::TempDir dir;
    // The LF name file matters here: the first install rewrites its line breaks, so its record
    // holds the earlier file, which must pass to the second record when the first install is taken
    // out.
    const Bench bench(dir.Path(), LfNameFile());
    const WholeMod before = bench.Mod();
    const std::string first = bench.Install(0);
    // Has to stand between the two installs, since it rewrites whichever install is the last;
    // after the second one it would change the wrong record.
    test::RewriteLastInstallAsFirstVersion(bench.program.Text());
    const std::string second = bench.Install(1);
    // Makes sure the second install left the older record in its old hash, so the uninstall below
    // really reads one.
    ASSERT_EQ(ReadRecord(bench.program.Text(), first)->hash, FingerprintHash::Fnv1a);

    EXPECT_EQ(UninstallRecord(bench.program.Text(), first).result, UninstallResult::Uninstalled);
    const std::optional<InstallRecord> later = ReadRecord(bench.program.Text(), second);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->hash, kCurrentFingerprintHash);
    // The second record now holds the earlier name file. Taking out the second install can
    // therefore bring back the LF line ends, which the comparison at the end of the test checks.
    EXPECT_TRUE(std::any_of(later->files.begin(), later->files.end(), [](const RecordFile& f) { return f.earlier; }));
    EXPECT_EQ(UninstallRecord(bench.program.Text(), second).result, UninstallResult::Uninstalled);
    EXPECT_EQ(bench.Mod(), before);
}

// An uninstall that never ended stops the next install and uninstall as an unfinished install does, and says what
// it was.
TEST(UninstallTest, AnUnfinishedUninstallIsNamedAsSuchWhenItStopsTheNextChange) {
    test::TempDir dir;
    const Bench bench(dir.Path(), ModFiles{});
    const std::string first = bench.Install(0);
    const std::string second = bench.Install(1);
    // As the journal of an uninstall of the second stands while it runs.
    InstallJournal journal = ReadJournal(bench.program.Text()).value();
    journal.historyId = second;
    journal.uninstall = true;
    WriteJournal(bench.program.Text(), journal);
    test::MarkJournalUnfinished(bench.program.Text());
    const WholeMod halfWay = bench.Mod();

    const std::string unfinished = std::string("Ошибка: снятие установки юнита \"unit1\" из мода ");
    test::RecordingInstallSink sink;
    const InstallRequest another =
        test::NumberedUnit(test::UnitRequest(bench.mod.Text(), bench.program.Text(), kFactions), 2, bench.program);
    EXPECT_EQ(InsertUnit(another, sink), InstallOutcome::Refused);
    ASSERT_EQ(sink.events.size(), 1u);
    EXPECT_EQ(sink.events[0].rfind("refused: " + unfinished, 0), 0u) << sink.events[0];
    EXPECT_NE(sink.events[0].find(std::string("Юнит не внедрён, мод не изменён.")), std::string::npos);
    try {
        UninstallRecord(bench.program.Text(), first);
        ADD_FAILURE() << "uninstalled";
    } catch (const Exception& refused) {
        EXPECT_EQ(refused.Message().rfind(unfinished, 0), 0u) << refused.Message();
    }
    EXPECT_EQ(bench.Mod(), halfWay);
}

// A record reads back as it was written; one that is cut, damaged or names a place outside its mod is refused with a
// message naming the file and the line, and the history lists the others.
TEST(UninstallTest, ARecordReadsBackAndADamagedOneIsNamed) {
    test::TempDir dir;
    const Bench bench(dir.Path(), ModFiles{});
    const std::string id = bench.Install(0);
    const std::string path = (fs::path(RecordFolderPath(bench.program.Text(), id)) / kRecordName).string();
    const std::string good = test::ReadBytes(path);
    const InstallRecord record = ParseRecord(good, path);
    EXPECT_EQ(FormatRecord(record), good);
    EXPECT_EQ(record.files.size(), 10u) << "three text files, the model, and a texture, card and info for two factions";

    const auto lineOf = [&](const std::string& text) {
        return 1 + static_cast<int>(
                       std::count(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.find(text)), '\n'));
    };
    const int firstFile = lineOf("file ");
    const int end = lineOf("end\r\n");
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string bytes = good;
        return bytes.replace(bytes.find(from), from.size(), to);
    };
    const struct {
        const char* name;
        std::string bytes;
        int line;
    } cases[] = {
        {"cut", good.substr(0, good.size() - 3), end},
        {"a version of the future", replaced("version 2", "version 3"), 2},
        {"an unknown state", replaced("state installed", "state gone"), 3},
        {"a place outside the mod", replaced(" data\\export_descr_unit.txt", " ..\\..\\win.ini"), firstFile},
        {"an offset that is no number", replaced("file appended ", "file appended x"), firstFile},
        {"a copy that keeps added bytes", replaced("file appended ", "file created "), firstFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(path, c.bytes);
        try {
            ParseRecord(c.bytes, path);
            ADD_FAILURE() << "read";
        } catch (const EJournalDamaged& damaged) {
            EXPECT_EQ(damaged.Message(), std::string("Ошибка: запись истории установок ") + path +
                                             std::string(" повреждена (строка " + std::to_string(c.line) +
                                                         "), снять установку по ней нельзя. Ничего не изменено."));
        }
        const History history = ReadHistory(bench.program.Text());
        EXPECT_TRUE(history.records.empty());
        EXPECT_EQ(history.damaged.size(), 1u);
    }
}

}  // namespace
}  // namespace morvex
