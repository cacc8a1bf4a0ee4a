// morvex history [--mod FOLDER | --mod-name NAME] [--json] [--prune]: the installs the history in the Backup folder
// remembers, newest first, with their ids for "morvex uninstall". --prune removes the records of installs that were
// uninstalled or put back, with their copies.

#include <memory>

#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/InstallTarget.h"
#include "cli/JsonWriter.h"
#include "cli/Terminal.h"
#include "cli/TextTable.h"
#include "install/InstallRecord.h"
#include "install/Uninstall.h"
#include "package/ProgramState.h"

namespace morvex::cli {

namespace {

struct HistoryOptions {
    InstallTargetOptions target;
    bool json = false;
    bool prune = false;
};

void PrintJson(const std::vector<InstallRecord>& records) {
    JsonWriter json;
    json.BeginObject().Key("history").String(HistoryPath(ExeFolder)).Key("installs").BeginArray();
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
    TextTable table({"Id", "Date", "Unit", "Title", "Package", "Mod", "Folder", "State"});
    for (const InstallRecord& record : records) {
        table.AddRow({record.id, record.date, record.unitType, record.unitTitle, record.package, record.modName,
                      record.modFolder, RecordStateName(record.state)});
    }
    PrintUtf8(table.Text());
}

int RunHistory(const HistoryOptions& options) {
    if (options.prune) {
        const std::vector<std::string> removed = PruneHistory(ExeFolder);
        const std::string said =
            "Records removed (installs uninstalled or put back): " + std::to_string(removed.size()) + ".";
        // JSON alone on standard output, for scripts.
        options.json ? PrintErrorLine(said) : PrintLine(said);
    }
    const History history = ReadHistory(ExeFolder);
    for (const std::string& damaged : history.damaged) PrintErrorLine(damaged);
    std::vector<InstallRecord> records = history.records;
    if (!options.target.mod.empty() || !options.target.modName.empty()) {
        const std::string modFolder = ResolveInstallTarget(options.target).modFolder;
        std::erase_if(records, [&](const InstallRecord& r) { return !SameModFolder(r.modFolder, modFolder); });
    }
    if (options.json) {
        PrintJson(records);
    } else if (!options.prune || !records.empty()) {
        PrintTable(records);
        PrintLine(std::to_string(history.records.size()) + " records in " + HistoryPath(ExeFolder) + ", " +
                  std::to_string(HistoryBytes(ExeFolder)) + " bytes with their copies.");
    }
    return history.damaged.empty() ? kSucceeded : kFailed;
}

}  // namespace

void AddHistoryCommand(Command& app, Action& chosen) {
    auto options = std::make_shared<HistoryOptions>();
    Command* command =
        app.add_subcommand("history", "List the installs the history remembers, newest first, with their ids");
    CommandOption* mod = command->add_option("--mod", options->target.mod, "Only the installs into this mod folder")
                             ->type_name("FOLDER");
    CommandOption* name =
        command->add_option("--mod-name", options->target.modName, "Only those into this mod of options.ini")
            ->type_name("NAME");
    mod->excludes(name);
    name->excludes(mod);
    command->add_flag("--json", options->json, "Write JSON for scripts");
    command->add_flag("--prune", options->prune,
                      "First remove the records of installs that were uninstalled or put back, with their copies");
    command->callback([options, &chosen] { chosen = [options] { return RunHistory(*options); }; });
}

}  // namespace morvex::cli
