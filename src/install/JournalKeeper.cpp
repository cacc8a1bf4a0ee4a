#include "install/JournalKeeper.h"

#include <exception>

#include "install/InsertUnit.h"
#include "install/InstallPlan.h"
#include "install/InstallTexts.h"
#include "install/JournalPutBack.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"
#include "platform/SystemError.h"

namespace morvex {

namespace {

std::string MessageOf(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return {};
}

// A title is only shown in messages: line breaks and other control characters, which a package's text may hold and a
// journal line cannot, become spaces.
std::string JournalTitle(std::string title) {
    for (char& c : title) {
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    }
    return title;
}

}  // namespace

JournalKeeper::JournalKeeper(const InstallRun& run) : run_(run) {
    const std::string& exeFolder = run.request.exeFolder;
    const InstallPlan plan = PlanInstall(run.request, run.dictName);
    journal_.state = JournalState::Installing;
    journal_.modName = run.request.modName;
    journal_.modFolder = run.request.modFolder;
    journal_.unitType = run.unitType;
    journal_.unitTitle = JournalTitle(run.request.unitTitle);
    journal_.date = DateToStr();
    journal_.createdFolders = plan.newFolders;
    for (const std::string& path : plan.files) {
        journal_.files.push_back({path, {}, std::nullopt});
        listed_.insert(JournalPathKey(path));
    }
    // A name the journal cannot hold is found before any copy is made.
    FormatJournal(journal_);

    // The install that made an earlier journal is no longer the last one.
    RemoveJournal(exeFolder);
    try {
        if (!ForceDirectories(JournalCopiesPath(exeFolder))) throw EInOutError(syserr::LastError());
        for (std::size_t i = 0; i < journal_.files.size(); ++i) {
            JournalFile& file = journal_.files[i];
            const std::string target = run.ModFile(file.path);
            if (!FileExists(target)) continue;
            const std::string copy = JournalCopyPath(exeFolder, i);
            if (!CopyFileReplacing(target, copy)) throw EInOutError(syserr::LastError());
            // What the copy holds is what a put-back will give back.
            file.before = FingerprintOfFile(copy);
        }
        WriteJournal(exeFolder, journal_);
    } catch (...) {
        // Nothing of the mod has changed: the copies made so far serve nothing.
        RemoveJournal(exeFolder);
        throw;
    }
}

bool JournalKeeper::Lists(const std::string& relative) const {
    return listed_.count(JournalPathKey(relative)) != 0;
}

void JournalKeeper::MarkComplete() {
    for (JournalFile& file : journal_.files) file.after = FingerprintOfFile(run_.ModFile(file.path));
    journal_.state = JournalState::Complete;
    WriteJournal(run_.request.exeFolder, journal_);
}

void JournalKeeper::PutBackAndRethrow() {
    const std::string failure = MessageOf(std::current_exception());
    const std::string& exeFolder = run_.request.exeFolder;
    try {
        CheckJournalCopies(journal_, exeFolder);
        PutBackFromJournal(journal_, exeFolder);
        RemoveJournal(exeFolder);
    } catch (...) {
        const std::string why = MessageOf(std::current_exception());
        throw EInstallPutBack(failure, false, failure + "\r\n" + InstallText(installtext::kModNotPutBack, why));
    }
    throw EInstallPutBack(failure, true, failure + "\r\n" + InstallText(installtext::kModPutBack));
}

}  // namespace morvex
