// morvex restore [--force]: puts the mod of the last install back as it was before it, from the install journal in
// the Backup folder beside the program, whether that install ended or was cut short. A file someone changed since the
// install stops a restore of a complete one, unless --force. The restore is itself journalled, so a restore cut short
// is finished by the next one (or by the windows at their next start).

#include <memory>

#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"
#include "install/ChangeLocks.h"
#include "install/ModRestore.h"
#include "package/ProgramState.h"

namespace morvex::cli {

namespace {

struct RestoreOptions {
    bool force = false;
};

std::string InstallNamed(const LastInstall& last) {
    if (last.uninstall) return "uninstall of \"" + last.UnitName() + "\" from " + last.ModTitle() + " on " + last.date;
    return "install of \"" + last.UnitName() + "\" into " + last.ModTitle() + " on " + last.date;
}

int RunRestore(const RestoreOptions& options) {
    // What it says is what the journal said under the locks, not before them: another install may end meanwhile.
    const RestoreOutcome outcome =
        RestoreLastInstall(ExeFolder, options.force ? RestoreMode::Force : RestoreMode::UnlessChanged);
    const std::optional<LastInstall>& last = outcome.install;
    switch (outcome.result) {
        case RestoreResult::NothingToRestore:
            PrintErrorLine("Nothing to restore: there is no install journal in " + BackupFolder());
            return kFailed;
        case RestoreResult::ChangedSince:
            PrintErrorLine("These files of the mod were changed since the " + InstallNamed(*last) + ":");
            for (const std::string& file : outcome.changedSinceInstall) PrintErrorLine("  " + file);
            PrintErrorLine(
                "Nothing was restored. With --force the mod is put back all the same, and those changes "
                "are lost.");
            return kFailed;
        case RestoreResult::NotTheOneAsked:  // asked about nothing, so never
            return kFailed;
        case RestoreResult::Restored:
            break;
    }
    if (!outcome.changedSinceInstall.empty()) {
        PrintLine("Changed since the install, and put back all the same:");
        for (const std::string& file : outcome.changedSinceInstall) PrintLine("  " + file);
    }
    PrintLine(std::string(last->NeedsPutBack() ? "Put back after the unfinished " : "Put back as it was before the ") +
              InstallNamed(*last) + ": " + std::to_string(last->files.size()) + " files.");
    return kSucceeded;
}

}  // namespace

void AdviseRestoreOfUnfinishedInstall() {
    try {
        // An install still running in another process is not one cut short.
        if (ProgramFolderBusy(ExeFolder)) return;
        const std::optional<LastInstall> last = ReadLastInstall(ExeFolder);
        if (!last || !last->NeedsPutBack()) return;
        PrintErrorLine("The unfinished " + InstallNamed(*last) +
                       " left the mod half-changed: \"morvex restore\" puts it back as it was before.");
    } catch (const Exception&) {
        // A journal that cannot be read has already been named by the failure's own message.
    }
}

void AddRestoreCommand(Command& app, Action& chosen) {
    auto options = std::make_shared<RestoreOptions>();
    Command* command = app.add_subcommand(
        "restore", "Put the mod of the last install back as it was before it, from the install journal");
    command->add_flag("--force", options->force, "Put it back even when files of the mod were changed since");
    command->callback([options, &chosen] { chosen = [options] { return RunRestore(*options); }; });
}

}  // namespace morvex::cli
