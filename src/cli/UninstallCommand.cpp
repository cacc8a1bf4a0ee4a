// morvex uninstall ID: takes one install of the history (morvex history lists them) out of its mod again, whatever
// was installed before or after it. A file changed since, or replaced again by a later install, stops it before any
// change; there is no --force, as the text files' changes are never merged by guess.

#include <memory>

#include "cli/CliTexts.h"
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"
#include "history/Uninstall.h"
#include "install/InstallTexts.h"

namespace morvex::cli {

namespace {

struct UninstallOptions {
    std::string id;
};

std::string InstallNamed(const InstallRecord& record) {
    return CliText(clitext::kHistoryInstall,
                   {record.id, record.UnitName(), ModTitle(record.modName, record.modFolder), record.date});
}

int RunUninstall(const UninstallOptions& options, const std::string& exeFolder) {
    // The parser let only an id through.
    const std::optional<std::string> id = NormalizedRecordId(options.id);
    if (!id) return kBadUsage;
    const UninstallOutcome outcome = UninstallRecord(exeFolder, *id);
    switch (outcome.result) {
        case UninstallResult::NoSuchRecord:
            PrintErrorLine(CliText(clitext::kNoInstallWithId, {*id}));
            return kFailed;
        case UninstallResult::NotInstalled:
            PrintErrorLine(CliText(clitext::kAlreadyInState,
                                   {InstallNamed(*outcome.record), RecordStateText(outcome.record->state)}));
            return kFailed;
        case UninstallResult::Conflicts:
            PrintErrorLine(CliText(clitext::kCannotTakeOut, {InstallNamed(*outcome.record)}));
            for (const std::string& conflict : outcome.conflicts) PrintErrorLine("  " + conflict);
            PrintErrorLine(CliText(clitext::kUninstallLaterFirst));
            return kFailed;
        case UninstallResult::Uninstalled:
            break;
    }
    PrintLine(CliText(clitext::kUninstalled, {InstallNamed(*outcome.record)}));
    return kSucceeded;
}

}  // namespace

void AddUninstallCommand(Command& app, const std::string& exeFolder, Action& chosen) {
    auto options = std::make_shared<UninstallOptions>();
    Command* command = app.add_subcommand("uninstall", CliText(clitext::kUninstallDescription));
    const CommandValidator isId(
        [](std::string& typed) {
            return NormalizedRecordId(typed) ? std::string() : CliText(clitext::kNotAnId, {typed});
        },
        "ID");
    command->add_option("id", options->id, CliText(clitext::kIdArgument))->required()->check(isId);
    command->callback(
        [options, exeFolder, &chosen] { chosen = [options, exeFolder] { return RunUninstall(*options, exeFolder); }; });
}

}  // namespace morvex::cli
