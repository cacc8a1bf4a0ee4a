// The journal read as carefully as a package: what the install writes reads back the same, and a journal that is cut,
// damaged, of another version or that names a place outside its mod gets a clear message and changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "install/InsertUnit.h"
#include "journal/InstallJournal.h"
#include "journal/ModRestore.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/InstallScene.h"
#include "support/JournalSamples.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::ReadBytes;
using test::WriteBytes;

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

TEST(InstallJournalTest, EveryJournalReadsBackAsItWasWritten) {
    for (const auto& [name, bytes] : test::SampleJournals()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FormatJournal(ParseJournal(bytes)), bytes);
        // An editor that saved it with LF line ends changed nothing that matters.
        std::string lf = bytes;
        for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
        EXPECT_EQ(FormatJournal(ParseJournal(lf)), bytes);
    }
}

// What an install notes as it goes is appended after the end, each line on the disk before its change: the reader takes
// the notes on in turn, passes over a last one a crash cut short (its change had not begun), and the journal written
// back whole says the same.
TEST(InstallJournalTest, NotesAppendedAfterTheEndAreTakenOnInTurn) {
    InstallJournal written;
    written.modFolder = "C:\\Games\\Mod";
    written.notesProgress = true;
    for (const char* path : {"data\\export_descr_unit.txt", "data\\text\\export_units.txt", "data\\x.CAS"}) {
        written.files.push_back({path, FingerprintOfBytes("before", written.hash), std::nullopt});
    }
    std::string bytes = FormatJournal(written);

    InstallJournal going = written;
    going.files[0].reached = true;
    going.files[0].after = FingerprintOfBytes("after", going.hash);
    going.files[1].reached = true;  // being changed
    bytes += JournalNotes(written, going);
    EXPECT_EQ(FormatJournal(ParseJournal(bytes)), FormatJournal(going));
    EXPECT_EQ(FormatJournal(ParseJournal(bytes + "note 3 ?")), FormatJournal(going)) << "a note cut short";
    EXPECT_EQ(FormatJournal(ParseJournal(bytes + "note 3 ?\r")), FormatJournal(going)) << "a note cut short";

    InstallJournal complete = going;
    complete.state = JournalState::Complete;
    for (JournalFile& file : complete.files) file.after = FingerprintOfBytes("left", complete.hash);
    const std::string completeBytes = bytes + JournalNotes(going, complete);
    const InstallJournal read = ParseJournal(completeBytes);
    EXPECT_EQ(read.state, JournalState::Complete);
    EXPECT_EQ(FormatJournal(read), FormatJournal(complete));
    InstallJournal leftButNotComplete = complete;
    leftButNotComplete.state = JournalState::Installing;
    for (JournalFile& file : leftButNotComplete.files) file.reached = true;
    EXPECT_EQ(FormatJournal(ParseJournal(completeBytes.substr(0, completeBytes.size() - 2))),
              FormatJournal(leftButNotComplete))
        << "a cut \"complete\" leaves an unfinished install, which is put back";

    // Only a journal written while installing, that notes progress, takes notes.
    EXPECT_THROW(JournalNotes(complete, complete), Exception);
    InstallJournal plain = written;
    plain.notesProgress = false;
    EXPECT_THROW(JournalNotes(plain, plain), Exception);
    EXPECT_THROW(ParseJournal(FormatJournal(plain) + "note 1 ?\r\n"), EJournalDamaged);
}

// Earlier versions wrote the journal in Windows-1251 without a mark: such a journal still reads, and is written back
// as UTF-8 after the mark, which keeps a path Windows-1251 lacks whole.
TEST(InstallJournalTest, AnEarlierVersionsJournalReadsAndIsWrittenBackWhole) {
    const std::string earlier =
        "Morvex Unit Browser install journal\r\nversion 2\r\nstate complete\r\n"
        "mod-name \xC2\xEE\xF1\xF2\xEE\xEA\r\nmod-folder C:\\Games\\\xC2\xEE\xF1\xF2\xEE\xEA\r\n"
        "unit roman hastati\r\ntitle \xC3\xE0\xF1\xF2\xE0\xF2\xFB\r\ndate 01.02.2025\r\nend\r\n";
    InstallJournal journal = ParseJournal(earlier);
    EXPECT_EQ(journal.modName, "Восток");
    EXPECT_EQ(journal.modFolder, "C:\\Games\\Восток");
    EXPECT_EQ(journal.unitTitle, "Гастаты");

    journal.modFolder = "C:\\Users\\José\\Ἀσπίς";
    const std::string written = FormatJournal(journal);
    EXPECT_EQ(written.rfind("\xEF\xBB\xBFMorvex Unit Browser install journal\r\n", 0), 0u);
    EXPECT_EQ(ParseJournal(written).modFolder, "C:\\Users\\José\\Ἀσπίς");
    EXPECT_EQ(ParseJournal(written).unitTitle, "Гастаты");
}

// The writer holds every value to the reader's rules, so a journal it writes is never one the reader calls damaged:
// the install stops before its first change instead.
TEST(InstallJournalTest, TheWriterRefusesWhatTheReaderWouldNotTake) {
    InstallJournal good;
    good.modFolder = "C:\\Games\\Mod";
    good.files.push_back({"data\\export_descr_unit.txt", {}, std::nullopt});
    ASSERT_EQ(FormatJournal(ParseJournal(FormatJournal(good))), FormatJournal(good));

    const std::vector<std::string> badPlaces{"data\\UI\\units\\\\#x.TGA", "data\\gau\rls", "data\\..\\x", "",
                                             "data\\x:y"};
    for (const std::string& place : badPlaces) {
        SCOPED_TRACE(place);
        InstallJournal file = good;
        file.files.push_back({place, {}, std::nullopt});
        EXPECT_THROW(FormatJournal(file), Exception);
        InstallJournal folder = good;
        folder.createdFolders.push_back(place);
        EXPECT_THROW(FormatJournal(folder), Exception);
    }
    // The unit's title is kept when known; a title line is not written otherwise, so older journals read the same.
    InstallJournal titled = good;
    titled.unitTitle = "\xC3\xE0\xF1\xF2\xE0\xF2\xFB  (new)";
    EXPECT_EQ(ParseJournal(FormatJournal(titled)).unitTitle, titled.unitTitle);
    EXPECT_EQ(FormatJournal(good).find("title"), std::string::npos);
    titled.unitTitle = "two\r\nlines";
    EXPECT_THROW(FormatJournal(titled), Exception);

    InstallJournal twice = good;
    twice.files.push_back({"DATA\\Export_Descr_Unit.txt", {}, std::nullopt});
    EXPECT_THROW(FormatJournal(twice), Exception);
    InstallJournal brokenUnit = good;
    brokenUnit.unitType = std::string("a\0b", 3);
    EXPECT_THROW(FormatJournal(brokenUnit), Exception);
    InstallJournal noMod = good;
    noMod.modFolder.clear();
    EXPECT_THROW(FormatJournal(noMod), Exception);
}

// Each damage, in a journal of an unfinished install whose mod holds all of the install's changes: the message names
// the journal and what is wrong, the put-back changes nothing, and a new install is refused with the same message.
TEST(InstallJournalTest, ADamagedJournalGetsAClearMessageAndChangesNothing) {
    test::TempDir dir;
    test::InstallScene scene(dir.Path());
    {
        test::RecordingInstallSink sink;
        ASSERT_EQ(InsertUnit(scene.Request(), sink), InstallOutcome::Installed);
    }
    test::MarkJournalUnfinished(scene.program.Text());
    const std::string path = JournalPath(scene.program.Text());  // as the messages name it
    const std::string file = scene.program.Backup(kJournalName);
    const std::string good = ReadBytes(file);
    const std::string firstFolder = "data\\models_unit\\Morvex_importer\\Textures";
    const auto damaged = [&](const char* what) {
        return std::string("Ошибка: журнал установки ") + path + std::string(" повреждён (") + std::string(what) +
               std::string("), вернуть мод по нему нельзя. Ничего не изменено.");
    };
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"cut before its end", good.substr(0, good.size() - 5), damaged("он обрывается")},
        {"cut inside a line", good.substr(0, good.find("state") + 3), damaged("он обрывается")},
        {"empty", "", damaged("он обрывается")},
        {"another header", Replaced(good, "install journal", "install log"), damaged("строка 1")},
        {"a version of the future", Replaced(good, "version 2", "version 3"),
         std::string("Ошибка: журнал установки ") + path +
             std::string(" записан другой версией программы (3), вернуть мод по нему нельзя. Ничего не изменено.")},
        {"an unknown state", Replaced(good, "state installing", "state done"), damaged("строка 3")},
        {"no mod folder", Replaced(good, "mod-folder " + scene.mod.Text(), "mod-folder"), damaged("строка 5")},
        {"a folder outside the mod", Replaced(good, firstFolder, "data\\..\\..\\elsewhere"), damaged("строка 10")},
        {"an absolute place", Replaced(good, "? data\\export_descr_unit.txt", "? C:\\Windows\\win.ini"),
         damaged("строка 15")},
        {"a place with a forward slash", Replaced(good, "? data\\text\\", "? data/../"), damaged("строка 16")},
        {"a size that is not a number", Replaced(good, "file 1", "file 1x"), damaged("строка 15")},
        {"a size past 64 bits", Replaced(good, "file ", "file 99999999999999999999"), damaged("строка 15")},
        {"what the install left, unreadable", Replaced(good, " ? data", " ?? data"), damaged("строка 15")},
        {"a file listed twice", Replaced(good, "end\r\n", "file absent - DATA\\Export_Descr_Unit.TXT\r\nend\r\n"),
         damaged("строка 25")},
        {"something after its end", good + "file absent - data\\x\r\n", damaged("строка 26")},
        {"a note of a file it does not list", good + "note 99 ?\r\n", damaged("строка 26")},
        {"a note counting from 0", good + "note 0 ?\r\n", damaged("строка 26")},
        {"a note without what the install left", good + "note 1\r\n", damaged("строка 26")},
        {"a note cut short before another", good + "note 1 ?" + "note 2 ?\r\n", damaged("строка 26")},
        {"complete with a file whose new bytes are unknown", good + "complete\r\n", damaged("строка 26")},
        {"a NUL in a place", Replaced(good, "data\\text", std::string("data\\te\0xt", 10)), damaged("строка 16")},
        {"larger than any journal", good + std::string(kMaxJournalBytes, 'x'), damaged("он больше 4 МБ")},
    };
    const test::FileTree before = test::ReadFileTree(dir.Path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, c.bytes);
        const test::FileTree damagedTree = test::ReadFileTree(dir.Path());
        const auto failure = [](const auto& action) {
            try {
                action();
            } catch (const EJournalDamaged& damaged) {
                return damaged.Message();
            }
            return std::string("no failure");
        };
        EXPECT_EQ(failure([&] { ReadLastInstall(scene.program.Text()); }), c.message);
        EXPECT_EQ(failure([&] { PutBackUnfinishedInstall(scene.program.Text()); }), c.message);
        EXPECT_EQ(failure([&] { RestoreLastInstall(scene.program.Text(), RestoreMode::Force); }), c.message);
        test::RecordingInstallSink sink;
        InstallRequest another = scene.Request();
        another.unitEntryLines = {"type another"};
        EXPECT_EQ(InsertUnit(another, sink), InstallOutcome::Refused);
        EXPECT_EQ(sink.events, std::vector<std::string>{"refused: " + c.message});
        EXPECT_EQ(test::ReadFileTree(dir.Path()), damagedTree);
    }
    WriteBytes(file, good);
    EXPECT_EQ(test::ReadFileTree(dir.Path()), before);
    EXPECT_TRUE(PutBackUnfinishedInstall(scene.program.Text())) << "the journal as it was still puts the mod back";
}

}  // namespace
}  // namespace morvex
