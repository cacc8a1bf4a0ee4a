// morvex list FOLDER [--json]: the packages of a folder as the main window lists them, in the same order, with each
// unit's title and factions. A package the window would stop at gets its row with the message, and the list goes on.

#include <memory>
#include <optional>

#include "cli/CliTexts.h"
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/JsonWriter.h"
#include "cli/Terminal.h"
#include "cli/TextTable.h"
#include "package/LibraryScan.h"
#include "package/PackageInventory.h"
#include "platform/Errors.h"
#include "platform/FileList.h"
#include "platform/FileSystem.h"

namespace morvex::cli {

namespace {

struct ListOptions {
    std::string folder;
    bool json = false;
};

struct ListRow {
    std::string fileName;
    std::string versionText;
    std::optional<std::string> unitTitle;
    std::vector<std::string> factions;
    std::optional<std::string> error;
};

// Reads one package without letting its failure end the list. The inventory is declared outside
// the try, so whatever was read before the failure still fills the row, and a row can have both a
// title and an error.
ListRow ReadRow(const std::string& fileName) {
    ListRow row;
    row.fileName = fileName;
    PackageInventory package;
    try {
        ReadAsListRow(fileName, package);
    } catch (const Exception& failure) {
        row.error = failure.Message();
    }
    // For other format tags the version text stays empty.
    if (package.formatTag == kFormatTag01) row.versionText = PackerVersionText01();
    if (!package.captions.empty()) row.unitTitle = package.captions.front();
    // One entry for each texture, in the package's order; a faction with two textures appears
    // twice.
    for (const TextureSize& texture : package.textures) row.factions.push_back(texture.faction);
    return row;
}

void PrintJson(const std::string& folder, const std::vector<ListRow>& rows) {
    JsonWriter json;
    json.BeginObject().Key("folder").String(folder).Key("packages").BeginArray();
    for (const ListRow& row : rows) {
        json.BeginObject().Key("file").String(row.fileName).Key("packerVersion").String(row.versionText);
        json.Key("unitTitle");
        // Null marks a package without captions, apart from one whose first caption is empty; the
        // table shows both as a blank cell.
        row.unitTitle ? json.String(*row.unitTitle) : json.Null();
        json.Key("factions").Strings(row.factions).Key("error");
        row.error ? json.String(*row.error) : json.Null();
        json.EndObject();
    }
    json.EndArray().EndObject();
    PrintUtf8(json.Text());
}

void PrintTable(const std::vector<ListRow>& rows) {
    TextTable table({CliText(clitext::kFileColumn), CliText(clitext::kPackerVersionColumn),
                     CliText(clitext::kUnitColumn), CliText(clitext::kFactionsColumn)});
    for (const ListRow& row : rows) {
        std::string factions = CommaJoined(row.factions);
        if (row.error) factions += std::string(factions.empty() ? "" : "  ") + "[" + *row.error + "]";
        table.AddRow({row.fileName, row.versionText, row.unitTitle.value_or(""), factions});
    }
    PrintUtf8(table.Text());
}

int RunList(const ListOptions& options) {
    const std::string folder = options.folder;
    if (!DirectoryExists(folder)) throw Exception(CliText(clitext::kNoSuchFolder, {folder}));
    const std::vector<std::string> names = ListFiles(folder, "*.morvex");
    // Packages are opened by their bare names in the listed folder, as the window opens them.
    if (!SetCurrentDir(folder)) throw Exception(CliText(clitext::kCannotEnterFolder, {folder}));
    std::vector<ListRow> rows;
    for (const std::string& name : names) rows.push_back(ReadRow(name));

    if (options.json) {
        PrintJson(folder, rows);
    } else if (rows.empty()) {
        PrintLine(CliText(clitext::kNoPackages, {folder}));
    } else {
        PrintTable(rows);
    }
    for (const ListRow& row : rows) {
        if (row.error) return kFailed;
    }
    return kSucceeded;
}

}  // namespace

void AddListCommand(Command& app, Action& chosen) {
    auto options = std::make_shared<ListOptions>();
    Command* command = app.add_subcommand("list", CliText(clitext::kListDescription));
    command->add_option("FOLDER", options->folder, CliText(clitext::kListFolderArgument))->required();
    command->add_flag("--json", options->json, CliText(clitext::kListJson));
    command->callback([options, &chosen] { chosen = [options] { return RunList(*options); }; });
}

}  // namespace morvex::cli
