// morvex show PACKAGE [--json] [--extract DIR]: what the details view shows of a package: its captions, its
// factions and its three text blocks. --extract writes the files the details write, under the same names.

#include <memory>

#include "cli/CliTexts.h"
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/JsonWriter.h"
#include "cli/Terminal.h"
#include "cli/TextTable.h"
#include "package/PackageDetails.h"
#include "package/ViewedPackage.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace morvex::cli {

namespace {

// An empty extract means that no files are to be written.
struct ShowOptions {
    std::string package;
    std::string extract;
    bool json = false;
};

// The captions in the order of the details, under the names --json gives them.
constexpr const char* kCaptionKeys[] = {"unitTitle", "sourceMod", "unitAuthor", "packAuthor", "unitVersion", "comment"};
constexpr const char* kCaptionLabels[] = {clitext::kUnitLabel,        clitext::kSourceModLabel,
                                          clitext::kUnitAuthorLabel,  clitext::kPackAuthorLabel,
                                          clitext::kUnitVersionLabel, clitext::kCommentLabel};

void PrintJson(const std::string& package, const ViewedPackage& view, const std::string& extractedTo) {
    JsonWriter json;
    json.BeginObject().Key("package").String(package);
    for (std::size_t i = 0; i < view.captions.size(); ++i) json.Key(kCaptionKeys[i]).String(view.captions[i]);
    json.Key("factions").Strings(view.factions);
    json.Key("modelName").String(view.modelName).Key("skeletonName").String(view.skeletonName);
    json.Key("modelEntryLines").Strings(view.modelEntryLines);
    json.Key("unitEntryLines").Strings(view.unitEntryLines);
    json.Key("unitNameLines").Strings(view.unitNameLines);
    json.Key("extractedTo");
    extractedTo.empty() ? json.Null() : json.String(extractedTo);
    json.EndObject();
    PrintUtf8(json.Text());
}

void PrintBlock(const char* title, const std::vector<std::string>& lines) {
    PrintLine("");
    PrintLine(CliText(title));
    for (const std::string& line : lines) PrintLine("    " + line);
}

void PrintText(const ViewedPackage& view, const std::string& extractedTo) {
    TextTable fields({"", ""});
    for (std::size_t i = 0; i < view.captions.size(); ++i)
        fields.AddRow({CliText(kCaptionLabels[i]), view.captions[i]});
    fields.AddRow({CliText(clitext::kFactionsLabel), CommaJoined(view.factions)});
    fields.AddRow({CliText(clitext::kModelLabel), view.modelName});
    fields.AddRow({CliText(clitext::kSkeletonLabel), view.skeletonName});
    // The table's first line is its empty heading.
    const std::string text = fields.Text();
    PrintUtf8(text.substr(text.find('\n') + 1));
    PrintBlock(clitext::kModelEntryBlock, view.modelEntryLines);
    PrintBlock(clitext::kUnitEntryBlock, view.unitEntryLines);
    PrintBlock(clitext::kUnitNamesBlock, view.unitNameLines);
    if (!extractedTo.empty()) {
        PrintLine("");
        PrintLine(CliText(clitext::kFilesExtracted, {extractedTo}));
    }
}

int RunShow(const ShowOptions& options) {
    const std::string package = options.package;
    std::string folder;
    ViewedPackage view;
    if (!options.extract.empty()) {
        folder = options.extract;
        ForceDirectories(folder);
        const bool delimited = IsPathDelimiter(folder.back());
        view = ExtractPackage(package, delimited ? folder : folder + "\\");
    } else {
        view = ViewPackage(package);
    }
    options.json ? PrintJson(package, view, folder) : PrintText(view, folder);
    return kSucceeded;
}

}  // namespace

void AddShowCommand(Command& app, Action& chosen) {
    auto options = std::make_shared<ShowOptions>();
    Command* command = app.add_subcommand("show", CliText(clitext::kShowDescription));
    command->add_option("PACKAGE", options->package, CliText(clitext::kPackageArgument))->required();
    command->add_flag("--json", options->json, CliText(clitext::kShowJson));
    command->add_option("--extract", options->extract, CliText(clitext::kShowExtract))->type_name("DIR");
    command->callback([options, &chosen] { chosen = [options] { return RunShow(*options); }; });
}

}  // namespace morvex::cli
