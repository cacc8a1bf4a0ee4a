#include "journal/JournalKeeper.h"

#include <algorithm>
#include <exception>

#include "history/InstallRecord.h"
#include "history/InstallRecording.h"
#include "install/InstallPlan.h"
#include "install/InstallTexts.h"
#include "journal/JournalPutBack.h"
#include "journal/PutBackFailure.h"
#include "mod/WriteFailures.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"
#include "platform/SystemError.h"
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

// A title is only shown in messages: line breaks and other control characters, which a package's text may hold and a
// journal line cannot, become spaces.
std::string JournalTitle(std::string title) {
    for (char& c : title) {
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    }
    return title;
}

}  // namespace

JournalKeeper::JournalKeeper(const InstallRun& run, const std::vector<AlongsideFile>& alongside) : run_(run) {
    const std::string& exeFolder = run.request.exeFolder;
    const InstallPlan plan = PlanInstall(run.request, run.dictName);
    journal_.state = JournalState::Installing;
    journal_.modName = run.request.modName;
    journal_.modFolder = run.request.modFolder;
    journal_.unitType = run.unitType;
    journal_.unitTitle = JournalTitle(run.request.unitTitle);
    journal_.date = DateToStr();
    journal_.createdFolders = plan.newFolders;
    journal_.notesProgress = true;
    for (const std::string& path : plan.files) {
        index_[JournalPathKey(path)] = journal_.files.size();
        journal_.files.push_back({path, {}, std::nullopt});
        listed_.insert(JournalPathKey(path));
    }
    // A name the journal cannot hold is found before any copy is made.
    FormatJournal(journal_);

    // The install that made an earlier journal is no longer the last one.
    RemoveJournal(exeFolder);
    journal_.historyId = NextRecordId(exeFolder);
    WritingInFolder(BackupFolderOf(exeFolder), [&] { BeginJournal(journal_, exeFolder, alongside); });
    written_ = journal_;
}

bool JournalKeeper::Changing(const std::string& relative, bool batched) {
    const std::u16string key = JournalPathKey(relative);
    left_.erase(key);
    leftText_.erase(key);
    const auto listed = index_.find(key);
    if (listed == index_.end()) return false;
    if (!batched) SettleInFlight();
    JournalFile& file = journal_.files[listed->second];
    file.reached = true;
    file.after.reset();
    inFlight_.push_back(listed->second);
    if (!batched) Write();
    return true;
}

void JournalKeeper::BatchCommitting() {
    SettleInFlight();
    Write();
}

void JournalKeeper::Write() {
    WritingInFolder(BackupFolderOf(run_.request.exeFolder),
                    [&] { AppendJournalNotes(run_.request.exeFolder, written_, journal_); });
    written_ = journal_;
}

void JournalKeeper::SettleInFlight() {
    for (const std::size_t index : inFlight_) {
        JournalFile& file = journal_.files[index];
        const auto noted = left_.find(JournalPathKey(file.path));
        file.after = noted != left_.end() ? noted->second : FingerprintOfFile(run_.ModFile(file.path), journal_.hash);
    }
    inFlight_.clear();
}

void JournalKeeper::NoteLeft(const std::string& relative, const FileFingerprint& print) {
    const std::u16string key = JournalPathKey(relative);
    // Bytes kept with an earlier note are no longer what the file holds.
    leftText_.erase(key);
    if (listed_.count(key) != 0 && print.kind == journal_.hash) left_[key] = print;
}

void JournalKeeper::NoteLeftText(const std::string& relative, std::string bytes) {
    const std::u16string key = JournalPathKey(relative);
    // The bytes as many as the file had before are hashed on the way: the record checks them against the file's
    // fingerprint before the install.
    const auto listed = index_.find(key);
    const std::size_t startSize =
        listed == index_.end() ? 0 : std::min<std::uint64_t>(journal_.files[listed->second].before.size, bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    FingerprintBuilder builder(journal_.hash);
    builder.Add(data, startSize);
    const FileFingerprint start = builder.Result();
    builder.Add(data + startSize, bytes.size() - startSize);
    NoteLeft(relative, builder.Result());
    if (left_.count(key) != 0) leftText_[key] = HeldText{std::move(bytes), start};
}

void JournalKeeper::MarkComplete() {
    // What was not noted the record finds, as it reads the files.
    for (JournalFile& file : journal_.files) {
        const auto noted = left_.find(JournalPathKey(file.path));
        file.after = noted != left_.end() ? std::optional(noted->second) : std::nullopt;
    }
    // The record first: a run cut short between the two is put back, and its record then says so.
    WritingInFolder(BackupFolderOf(run_.request.exeFolder), [&] {
        RecordInstall(run_.request.exeFolder, journal_, run_.request.packageFile, std::move(leftText_));
    });
    journal_.state = JournalState::Complete;
    Write();
}

void JournalKeeper::PutBackAndRethrow() {
    PutBackFailedChange(journal_, run_.request.exeFolder, installtext::kModPutBack);
}

}  // namespace morvex
