// morvex pack (--mod FOLDER | --mod-name NAME) --unit TYPE --output FILE [--faction NAME ...] [--title ...] [--json]:
// makes a package of a unit that a mod holds, as an install of that package would put it back: its entries, its name
// lines, its model, textures and cards. The package is written through a temporary file that takes its place only when
// whole; when the mod lacks something, the message names it and nothing is written.

#include <memory>
#include <optional>

#include "cli/CliTexts.h"
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/InstallTarget.h"
#include "cli/JsonWriter.h"
#include "cli/Terminal.h"
#include "cli/TextTable.h"
#include "pack/PackUnit.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

namespace morvex::cli {

namespace {

struct PackOptions {
    InstallTargetOptions target;
    std::string unit;
    std::string output;
    std::optional<std::string> title;
    std::string unitAuthor, packAuthor, unitVersion, comment;
    std::optional<std::string> sourceMod;
    std::vector<std::string> factions;
    bool json = false;
};

// Writes one member of the form "model": {"path": ..., "size": ...}. The caller must have an
// object open in json. It is still open afterwards, so further keys can follow.
void FileJson(JsonWriter& json, const char* key, const GatheredFile& file) {
    json.Key(key).BeginObject().Key("path").String(ShownPath(file.path)).Key("size").Number(file.size).EndObject();
}

void PrintJson(const std::string& output, const PackageContents& contents, const ModUnit& unit) {
    JsonWriter json;
    json.BeginObject().Key("package").String(output);
    json.Key("unitType").String(unit.unitType).Key("dictionary").String(unit.dictName);
    json.Key("unitTitle").String(contents.unitTitle).Key("sourceMod").String(contents.sourceMod);
    json.Key("modelName").String(unit.modelName).Key("skeletonName").String(unit.skeletonName);
    FileJson(json, "model", unit.model);
    json.Key("factions").BeginArray();
    for (const GatheredFaction& faction : unit.factions) {
        json.BeginObject().Key("name").String(faction.name);
        FileJson(json, "texture", faction.texture);
        FileJson(json, "unitCard", faction.unitCard);
        FileJson(json, "infoCard", faction.infoCard);
        json.EndObject();
    }
    json.EndArray();
    json.Key("modelEntryLines").Strings(unit.modelEntryLines);
    json.Key("unitEntryLines").Strings(unit.unitEntryLines);
    json.Key("unitNameLines").Strings(unit.unitNameLines);
    json.Key("notCarried").Strings(unit.notCarried);
    json.EndObject();
    PrintUtf8(json.Text());
}

void PrintText(const std::string& output, const PackageContents& contents, const ModUnit& unit) {
    std::vector<std::string> factions;
    for (const GatheredFaction& faction : unit.factions) factions.push_back(faction.name);
    TextTable fields({"", ""});
    fields.AddRow({CliText(clitext::kPackageLabel), output});
    fields.AddRow({CliText(clitext::kUnitLabel), contents.unitTitle + " (" + unit.unitType + ")"});
    fields.AddRow({CliText(clitext::kSourceModLabel), contents.sourceMod});
    fields.AddRow(
        {CliText(clitext::kModelLabel), CliText(clitext::kModelAndSkeleton, {unit.modelName, unit.skeletonName})});
    fields.AddRow({CliText(clitext::kModelFileLabel),
                   CliText(clitext::kModelFileAndSize,
                           {ShownPath(unit.model.path), IntToStr(static_cast<std::int64_t>(unit.model.size))})});
    fields.AddRow({CliText(clitext::kFactionsLabel), CommaJoined(factions)});
    fields.AddRow({CliText(clitext::kLinesLabel),
                   CliText(clitext::kLineCounts, {IntToStr(static_cast<std::int64_t>(unit.unitEntryLines.size())),
                                                  IntToStr(static_cast<std::int64_t>(unit.modelEntryLines.size())),
                                                  IntToStr(static_cast<std::int64_t>(unit.unitNameLines.size()))})});
    const std::string text = fields.Text();
    PrintUtf8(text.substr(text.find('\n') + 1));
    // Packed all the same: the unit installs and runs without them, but the user should know what stays behind.
    for (const std::string& what : unit.notCarried) PrintLine(CliText(clitext::kNotCarried, {what}));
}

int RunPack(const PackOptions& options, const std::string& exeFolder) {
    const InstallTarget target = ResolveInstallTarget(options.target, exeFolder);
    const std::string unitType = options.unit;
    const std::string output = AbsolutePath(GetCurrentDir(), options.output);
    PackLabels labels;
    if (options.title) labels.title = *options.title;
    labels.sourceMod = options.sourceMod        ? *options.sourceMod
                       : target.modName.empty() ? LastComponent(target.modFolder)
                                                : target.modName;
    labels.unitAuthor = options.unitAuthor;
    labels.packAuthor = options.packAuthor;
    labels.unitVersion = options.unitVersion;
    labels.comment = options.comment;

    const PackedUnit packed = PackUnit(target.modFolder, unitType, labels, output, options.factions);
    options.json ? PrintJson(output, packed.contents, packed.unit) : PrintText(output, packed.contents, packed.unit);
    return kSucceeded;
}

}  // namespace

void AddPackCommand(Command& app, const std::string& exeFolder, Action& chosen) {
    auto options = std::make_shared<PackOptions>();
    Command* command = app.add_subcommand("pack", CliText(clitext::kPackDescription));
    AddModOptions(*command, options->target);
    command->add_option("--unit", options->unit, CliText(clitext::kUnitOption))->type_name("TYPE")->required();
    command->add_option("--output", options->output, CliText(clitext::kOutputOption))->type_name("FILE")->required();
    command->add_option("--title", options->title, CliText(clitext::kTitleOption));
    command->add_option("--unit-author", options->unitAuthor, CliText(clitext::kUnitAuthorOption));
    command->add_option("--pack-author", options->packAuthor, CliText(clitext::kPackAuthorOption));
    command->add_option("--unit-version", options->unitVersion, CliText(clitext::kUnitVersionOption));
    command->add_option("--comment", options->comment, CliText(clitext::kCommentOption));
    command->add_option("--source-mod", options->sourceMod, CliText(clitext::kSourceModOption));
    command->add_option("--faction", options->factions, CliText(clitext::kFactionOption))->type_name("NAME");
    command->add_flag("--json", options->json, CliText(clitext::kPackJson));
    command->callback(
        [options, exeFolder, &chosen] { chosen = [options, exeFolder] { return RunPack(*options, exeFolder); }; });
}

}  // namespace morvex::cli
