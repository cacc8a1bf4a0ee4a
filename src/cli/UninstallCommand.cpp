// morvex uninstall ID: takes one install of the history (morvex history lists them) out of its mod again, whatever
// was installed before or after it. A file changed since, or replaced again by a later install, stops it before any
// change; there is no --force, as the text files' changes are never merged by guess.

#include <memory>

#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"
#include "install/InstallTexts.h"
#include "install/Uninstall.h"
#include "package/ProgramState.h"

namespace morvex::cli {

namespace {

struct UninstallOptions {
    std::string id;
};

std::string InstallNamed(const InstallRecord& record) {
    return "install " + record.id + " of \"" + record.UnitName() + "\" into " +
           ModTitle(record.modName, record.modFolder) + " on " + record.date;
}

int RunUninstall(const UninstallOptions& options) {
    // The parser let only an id through.
    const std::optional<std::string> id = NormalizedRecordId(options.id);
    if (!id) return kBadUsage;
    const UninstallOutcome outcome = UninstallRecord(ExeFolder, *id);
    switch (outcome.result) {
        case UninstallResult::NoSuchRecord:
            PrintErrorLine("No install " + *id + " in the history (morvex history lists them). Nothing was changed.");
            return kFailed;
        case UninstallResult::NotInstalled:
            PrintErrorLine("The " + InstallNamed(*outcome.record) + " is " + RecordStateName(outcome.record->state) +
                           " already. Nothing was changed.");
            return kFailed;
        case UninstallResult::Conflicts:
            PrintErrorLine("The " + InstallNamed(*outcome.record) + " cannot be taken out; nothing was changed:");
            for (const std::string& conflict : outcome.conflicts) PrintErrorLine("  " + conflict);
            PrintErrorLine("Uninstall the later installs that changed these files first.");
            return kFailed;
        case UninstallResult::Uninstalled:
            break;
    }
    PrintLine("Uninstalled the " + InstallNamed(*outcome.record) + ".");
    return kSucceeded;
}

}  // namespace

void AddUninstallCommand(Command& app, Action& chosen) {
    auto options = std::make_shared<UninstallOptions>();
    Command* command = app.add_subcommand(
        "uninstall", "Take one install of the history out of its mod again, keeping the installs before and after it");
    const CommandValidator isId(
        [](std::string& typed) {
            return NormalizedRecordId(typed) ? std::string() : "\"" + typed + "\" is not an install's id";
        },
        "ID");
    command->add_option("id", options->id, "The install's id, as morvex history shows it (0007 or 7)")
        ->required()
        ->check(isId);
    command->callback([options, &chosen] { chosen = [options] { return RunUninstall(*options); }; });
}

}  // namespace morvex::cli
