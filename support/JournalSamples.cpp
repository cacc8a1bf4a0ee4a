#include "support/JournalSamples.h"

#include <stdexcept>

#include "history/InstallRecord.h"
#include "install/InsertUnit.h"
#include "journal/InstallJournal.h"
#include "support/FileBytes.h"
#include "support/InstallFixture.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex::test {

void MarkJournalUnfinished(const std::string& exeFolder) {
    std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    if (!journal) throw std::runtime_error("no journal to mark unfinished");
    journal->state = JournalState::Installing;
    // Each file reached, its new bytes not yet noted: the journal as it stands while the last file is changing.
    for (JournalFile& file : journal->files) {
        file.after.reset();
        file.reached = true;
    }
    WriteJournal(exeFolder, *journal);
}

void RewriteLastInstallAsFirstVersion(const std::string& exeFolder) {
    constexpr FingerprintHash first = FingerprintHash::Fnv1a;
    std::optional<InstallJournal> journal = ReadJournal(exeFolder);
    if (!journal) throw std::runtime_error("no journal to rewrite");
    const auto modFile = [&](const std::string& path) { return journal->modFolder + "\\" + path; };
    journal->hash = first;
    for (std::size_t i = 0; i < journal->files.size(); ++i) {
        JournalFile& file = journal->files[i];
        // The mod already holds the new bytes, so the earlier ones are hashed from the journal's
        // copy. Copies are found by the file's index, so the order of files must not change.
        if (file.before.exists) file.before = FingerprintOfFile(JournalCopyPath(exeFolder, i), first);
        // Set outside the condition so that an entry for a file that did not exist before gets the
        // kind too.
        file.before.kind = first;
        // Hashed from the mod as it stands now; a file changed since the install would get the
        // fingerprint of the changed bytes.
        if (file.after) file.after = FingerprintOfFile(modFile(file.path), first);
    }
    WriteJournal(exeFolder, *journal);

    std::optional<InstallRecord> record = ReadRecord(exeFolder, journal->historyId);
    if (!record) throw std::runtime_error("no record to rewrite");
    record->hash = first;
    for (std::size_t i = 0; i < record->files.size(); ++i) {
        RecordFile& file = record->files[i];
        // The record's copies are numbered by entry too: "add" holds the added bytes and "bak" the
        // earlier ones. An entry without one of these fingerprints stays without it.
        if (file.added) file.added = FingerprintOfFile(RecordDataPath(exeFolder, record->id, i, "add"), first);
        if (file.earlier) file.earlier = FingerprintOfFile(RecordDataPath(exeFolder, record->id, i, "bak"), first);
        file.after = FingerprintOfFile(modFile(file.path), first);
    }
    WriteRecord(exeFolder, *record);
}

namespace {

// A real install with two factions into a fixture mod, beside a program folder of its own.
struct SampleInstall {
    // The mod and the program lie inside dir, so dir must stay declared before them: it is then
    // made first and destroyed last.
    SampleInstall() : mod(dir.Path() / "mod"), program(dir.Path() / "program", {"gauls", "romans_julii"}) {
        RecordingInstallSink sink;
        InstallRequest request = UnitRequest(mod.Text(), program.Text());
        request.modName = "East Wind";
        request.unitTitle = "\xC3\xE0\xF1\xF2\xE0\xF2\xFB";  // Windows-1251
        if (InsertUnit(request, sink) != InstallOutcome::Installed) {
            throw std::runtime_error("the sample install failed");
        }
    }

    TempDir dir;
    ModFolder mod;
    ProgramFolder program;
};

}  // namespace

std::vector<std::pair<std::string, std::string>> SampleJournals() {
    SampleInstall sample;
    const std::string exeFolder = sample.program.Text();
    InstallJournal journal = *ReadJournal(exeFolder);

    std::vector<std::pair<std::string, std::string>> samples{{"complete", FormatJournal(journal)}};
    // The restoring variant is formatted while the files still have their after fingerprints; the
    // unfinished one below drops them, so the two cannot change places.
    journal.state = JournalState::Restoring;
    samples.emplace_back("restoring", FormatJournal(journal));
    journal.state = JournalState::Installing;
    for (JournalFile& file : journal.files) file.after.reset();
    samples.emplace_back("unfinished", FormatJournal(journal));

    InstallJournal small;
    small.modFolder = "C:\\Games\\Rome\\Mod";
    small.unitType = "t";
    small.createdFolders = {"data\\a"};
    // Neither file has an after fingerprint. The first also has a default before, while the second
    // has one with fixed values and a path with a space in it.
    small.files = {{"data\\a\\b.txt", {}, std::nullopt}, {"data\\x y.txt", {true, 3, 0x0123456789abcdefull}, {}}};
    samples.emplace_back("small", FormatJournal(small));

    // The states above were set in memory only, so the journal on disk is still the complete one
    // and this variant is complete as well.
    RewriteLastInstallAsFirstVersion(exeFolder);
    samples.emplace_back("complete-first-version", FormatJournal(*ReadJournal(exeFolder)));
    return samples;
}

std::vector<std::pair<std::string, std::string>> SampleRecords() {
    SampleInstall sample;
    const std::string exeFolder = sample.program.Text();
    InstallRecord record = *ReadRecord(exeFolder, ReadJournal(exeFolder)->historyId);
    std::vector<std::pair<std::string, std::string>> samples{{"installed", FormatRecord(record)}};
    record.state = RecordState::Uninstalled;
    samples.emplace_back("uninstalled", FormatRecord(record));
    // Reads the record from disk, where the uninstalled state was never written, so this variant
    // is the installed record with other hashes.
    RewriteLastInstallAsFirstVersion(exeFolder);
    samples.emplace_back("first-version", FormatRecord(*ReadRecord(exeFolder, record.id)));
    return samples;
}

}  // namespace morvex::test
