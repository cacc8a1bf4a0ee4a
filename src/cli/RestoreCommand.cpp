// morvex restore [--force]: puts the mod of the last install back as it was before it, from the install journal in
// the Backup folder beside the program, whether that install ended or was cut short. A file someone changed since the
// install stops a restore of a complete one, unless --force. The restore is itself journalled, so a restore cut short
// is finished by the next one (or by the windows at their next start).

#include <memory>

#include "cli/CliTexts.h"
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"
#include "install/ChangeLocks.h"
#include "journal/ModRestore.h"
#include "settings/ProgramFolders.h"

namespace morvex::cli {

namespace {

struct RestoreOptions {
    bool force = false;
};

std::string InstallNamed(const LastInstall& last) {
    return CliText(last.uninstall ? clitext::kJournalUninstall : clitext::kJournalInstall,
                   {last.UnitName(), last.ModTitle(), last.date});
}

int RunRestore(const RestoreOptions& options, const std::string& exeFolder) {
    // What it says is what the journal said under the locks, not before them: another install may end meanwhile.
    const RestoreOutcome outcome =
        RestoreLastInstall(exeFolder, options.force ? RestoreMode::Force : RestoreMode::UnlessChanged);
    const std::optional<LastInstall>& last = outcome.install;
    switch (outcome.result) {
        case RestoreResult::NothingToRestore:
            PrintErrorLine(CliText(clitext::kNothingToRestore, {BackupFolderOf(exeFolder)}));
            return kFailed;
        case RestoreResult::ChangedSince:
            PrintErrorLine(CliText(clitext::kChangedSinceInstall, {InstallNamed(*last)}));
            for (const std::string& file : outcome.changedSinceInstall) PrintErrorLine("  " + file);
            PrintErrorLine(CliText(clitext::kNothingRestored));
            return kFailed;
        case RestoreResult::NotTheOneAsked:  // asked about nothing, so never
            return kFailed;
        case RestoreResult::Restored:
            break;
    }
    if (!outcome.changedSinceInstall.empty()) {
        PrintLine(CliText(clitext::kChangedAndPutBack));
        for (const std::string& file : outcome.changedSinceInstall) PrintLine("  " + file);
    }
    PrintLine(CliText(last->NeedsPutBack() ? clitext::kPutBackAfterUnfinished : clitext::kPutBackAsBefore,
                      {InstallNamed(*last), std::to_string(last->files.size())}));
    return kSucceeded;
}

}  // namespace

void AdviseRestoreOfUnfinishedInstall(const std::string& exeFolder) {
    try {
        // An install still running in another process is not one cut short.
        if (ProgramFolderBusy(exeFolder)) return;
        const std::optional<LastInstall> last = ReadLastInstall(exeFolder);
        if (!last || !last->NeedsPutBack()) return;
        PrintErrorLine(CliText(clitext::kUnfinishedLeftModHalfChanged, {InstallNamed(*last)}));
    } catch (const Exception&) {
        // A journal that cannot be read has already been named by the failure's own message.
    }
}

void AddRestoreCommand(Command& app, const std::string& exeFolder, Action& chosen) {
    auto options = std::make_shared<RestoreOptions>();
    Command* command = app.add_subcommand("restore", CliText(clitext::kRestoreDescription));
    command->add_flag("--force", options->force, CliText(clitext::kForceOption));
    command->callback(
        [options, exeFolder, &chosen] { chosen = [options, exeFolder] { return RunRestore(*options, exeFolder); }; });
}

}  // namespace morvex::cli
