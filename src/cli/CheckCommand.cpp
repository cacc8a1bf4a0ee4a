// morvex check PACKAGE (--mod FOLDER | --mod-name NAME) [--switch-folder NAME | --relative] [--json]: the install as
// a dry run. The package is read as the details read it and the dialog's card decoded, without writing anything;
// then every check the install makes, the checks across the mod's files, and what each file of the mod would hold.
// Changes nothing. Exit 0 only when the install would go through and nothing found would stop the game or change
// another unit (warnings aside).

#include <memory>

#include "cli/CliTexts.h"
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/InstallTarget.h"
#include "cli/JsonWriter.h"
#include "cli/Terminal.h"
#include "cli/TextTable.h"
#include "install/InstallPreflight.h"
#include "package/PackageDetails.h"
#include "package/PackageInventory.h"
#include "package/ViewedPackage.h"
#include "platform/Errors.h"

namespace morvex::cli {

namespace {

struct CheckOptions {
    std::string package;
    InstallTargetOptions target;
    bool json = false;
};

const char* KindName(PreflightKind kind) {
    switch (kind) {
        case PreflightKind::InstallCheck:
            return "install-check";
        case PreflightKind::ModelTypeInMod:
            return "model-type-in-mod";
        case PreflightKind::DictionaryInUnitList:
            return "dictionary-in-unit-list";
        case PreflightKind::FolderIsFile:
            return "folder-is-file";
        case PreflightKind::UnknownOwnerFaction:
            return "unknown-owner-faction";
        case PreflightKind::TypeInOtherCase:
            return "type-in-other-case";
        case PreflightKind::DictionaryKeyInNames:
            return "dictionary-key-in-names";
        case PreflightKind::FactionWithoutCards:
            return "faction-without-cards";
        case PreflightKind::SoldierWithoutComma:
            return "soldier-without-comma";
        case PreflightKind::InstalledBefore:
            return "installed-before";
        case PreflightKind::Unreadable:
            return "unreadable";
    }
    return "";
}

std::string SizeText(const std::optional<std::uint64_t>& size) {
    return size ? std::to_string(*size) : CliText(clitext::kSizeAbsent);
}

void PrintJson(const std::string& package, const InstallTarget& target, const PreflightReport& report) {
    JsonWriter json;
    json.BeginObject().Key("package").String(package).Key("mod").String(target.modFolder);
    json.Key("installWouldRun").Bool(report.installWouldRun).Key("clear").Bool(report.Clear());
    json.Key("findings").BeginArray();
    for (const PreflightFinding& finding : report.findings) {
        json.BeginObject().Key("kind").String(KindName(finding.kind)).Key("warning").Bool(finding.Warning());
        json.Key("text").String(finding.text).EndObject();
    }
    json.EndArray().Key("files").BeginArray();
    for (const PreflightFile& file : report.files) {
        json.BeginObject().Key("path").String(file.path);
        json.Key("before").Number(file.before).Key("after").Number(file.after).EndObject();
    }
    json.EndArray().Key("newFolders").Strings(report.newFolders).EndObject();
    PrintUtf8(json.Text());
}

void PrintText(const InstallTarget& target, const PreflightReport& report) {
    PrintLine(CliText(clitext::kModLine, {target.modFolder}));
    if (report.findings.empty()) {
        PrintLine(CliText(clitext::kNothingFound));
    } else {
        PrintLine(CliText(clitext::kFound));
        for (const PreflightFinding& finding : report.findings) {
            // A box's second line stays under its first.
            std::string text = ForTerminal(finding.text);
            for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
                text.insert(at + 1, "    ");
            PrintUtf8("  - " + text + "\n");
        }
    }
    if (!report.installWouldRun) {
        PrintLine(CliText(clitext::kInstallWouldNotRun));
        return;
    }
    PrintLine("");
    PrintLine(CliText(clitext::kFilesItWouldChange));
    TextTable files({"", "", "", ""});
    for (const PreflightFile& file : report.files) {
        files.AddRow({"  " + file.path, SizeText(file.before), "->", SizeText(file.after)});
    }
    const std::string table = files.Text();
    PrintUtf8(table.substr(table.find('\n') + 1));
    if (!report.newFolders.empty()) {
        PrintLine(CliText(clitext::kFoldersItWouldMake));
        for (const std::string& folder : report.newFolders) PrintLine("  " + folder);
    }
    PrintLine(
        CliText(report.findings.empty() ? clitext::kInstallWouldGoThrough : clitext::kInstallWouldGoThroughButSee));
}

int RunCheck(const CheckOptions& options, const std::string& exeFolder) {
    const std::string package = options.package;
    const InstallTarget target = ResolveInstallTarget(options.target, exeFolder);
    // Read as the details read it (their card decoded after the card sets), with the dialog's card kept for the
    // request to decode.
    PackageInventory inventory;
    ReadAsDetails(package, inventory, true);

    PreflightPackage files;
    files.cardSets = inventory.cardSets.size();
    files.extracted = ExtractedFiles(inventory);
    InstallRequest request = MakeInstallRequest(exeFolder, ViewOf(inventory), target);
    request.fromCommandLine = true;
    const PreflightReport report = PreflightInstall(request, files);
    options.json ? PrintJson(package, target, report) : PrintText(target, report);
    return report.Clear() ? kSucceeded : kFailed;
}

}  // namespace

void AddCheckCommand(Command& app, const std::string& exeFolder, Action& chosen) {
    auto options = std::make_shared<CheckOptions>();
    Command* command = app.add_subcommand("check", CliText(clitext::kCheckDescription));
    command->add_option("PACKAGE", options->package, CliText(clitext::kPackageArgument))->required();
    AddInstallTargetOptions(*command, options->target);
    command->add_flag("--json", options->json, CliText(clitext::kCheckJson));
    command->callback(
        [options, exeFolder, &chosen] { chosen = [options, exeFolder] { return RunCheck(*options, exeFolder); }; });
}

}  // namespace morvex::cli
