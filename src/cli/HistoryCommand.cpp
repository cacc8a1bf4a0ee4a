// morvex history [--mod FOLDER | --mod-name NAME] [--json] [--prune]: the installs the history in the Backup folder
// remembers, newest first, with their ids for "morvex uninstall". --prune removes the records of installs that were
// uninstalled or put back, with their copies.

#include <memory>

#include "cli/CliTexts.h"
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/InstallTarget.h"
#include "cli/JsonWriter.h"
#include "cli/Terminal.h"
#include "cli/TextTable.h"
#include "history/InstallRecord.h"
#include "history/Uninstall.h"

namespace morvex::cli {

namespace {

struct HistoryOptions {
    InstallTargetOptions target;
    bool json = false;
    bool prune = false;
};

void PrintJson(const std::vector<InstallRecord>& records, const std::string& exeFolder) {
    JsonWriter json;
    json.BeginObject().Key("history").String(HistoryPath(exeFolder)).Key("installs").BeginArray();
    for (const InstallRecord& record : records) {
        json.BeginObject().Key("id").String(record.id).Key("date").String(record.date);
        json.Key("unit").String(record.unitType).Key("title").String(record.unitTitle);
        json.Key("package").String(record.package).Key("mod").String(record.modName);
        json.Key("modFolder").String(record.modFolder).Key("state").String(RecordStateName(record.state));
        json.Key("files").Number(static_cast<std::uint64_t>(record.files.size())).EndObject();
    }
    json.EndArray().EndObject();
    PrintUtf8(json.Text());
}

void PrintTable(const std::vector<InstallRecord>& records) {
    TextTable table({CliText(clitext::kIdColumn), CliText(clitext::kDateColumn), CliText(clitext::kUnitColumn),
                     CliText(clitext::kTitleColumn), CliText(clitext::kPackageColumn), CliText(clitext::kModColumn),
                     CliText(clitext::kFolderColumn), CliText(clitext::kStateColumn)});
    for (const InstallRecord& record : records) {
        table.AddRow({record.id, record.date, record.unitType, record.unitTitle, record.package, record.modName,
                      record.modFolder, RecordStateText(record.state)});
    }
    PrintUtf8(table.Text());
}

int RunHistory(const HistoryOptions& options, const std::string& exeFolder) {
    if (options.prune) {
        const std::vector<std::string> removed = PruneHistory(exeFolder);
        const std::string said = CliText(clitext::kRecordsRemoved, {std::to_string(removed.size())});
        // JSON alone on standard output, for scripts.
        options.json ? PrintErrorLine(said) : PrintLine(said);
    }
    const History history = ReadHistory(exeFolder);
    for (const std::string& damaged : history.damaged) PrintErrorLine(damaged);
    std::vector<InstallRecord> records = history.records;
    if (!options.target.mod.empty() || !options.target.modName.empty()) {
        const std::string modFolder = ResolveInstallTarget(options.target, exeFolder).modFolder;
        std::erase_if(records, [&](const InstallRecord& r) { return !SameModFolder(r.modFolder, modFolder); });
    }
    if (options.json) {
        PrintJson(records, exeFolder);
    } else if (!options.prune || !records.empty()) {
        PrintTable(records);
        PrintLine(CliText(clitext::kHistorySummary, {std::to_string(history.records.size()), HistoryPath(exeFolder),
                                                     std::to_string(HistoryBytes(exeFolder))}));
    }
    return history.damaged.empty() ? kSucceeded : kFailed;
}

}  // namespace

void AddHistoryCommand(Command& app, const std::string& exeFolder, Action& chosen) {
    auto options = std::make_shared<HistoryOptions>();
    Command* command = app.add_subcommand("history", CliText(clitext::kHistoryDescription));
    CommandOption* mod =
        command->add_option("--mod", options->target.mod, CliText(clitext::kHistoryModOption))->type_name("FOLDER");
    CommandOption* name =
        command->add_option("--mod-name", options->target.modName, CliText(clitext::kHistoryModNameOption))
            ->type_name("NAME");
    mod->excludes(name);
    name->excludes(mod);
    command->add_flag("--json", options->json, CliText(clitext::kHistoryJson));
    command->add_flag("--prune", options->prune, CliText(clitext::kPruneOption));
    command->callback(
        [options, exeFolder, &chosen] { chosen = [options, exeFolder] { return RunHistory(*options, exeFolder); }; });
}

}  // namespace morvex::cli
