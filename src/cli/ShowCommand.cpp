// morvex show PACKAGE [--json] [--extract DIR]: what the details view shows of a package: its captions, its
// factions and its three text blocks. --extract writes the files the details write, under the same names.

#include <memory>

#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/JsonWriter.h"
#include "cli/PackageView.h"
#include "cli/Terminal.h"
#include "cli/TextTable.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace morvex::cli {

namespace {

struct ShowOptions {
    std::string package;
    std::string extract;
    bool json = false;
};

// The captions in the order of the details, under the names --json gives them.
constexpr const char* kCaptionKeys[] = {"unitTitle", "sourceMod", "unitAuthor", "packAuthor", "unitVersion", "comment"};
constexpr const char* kCaptionLabels[] = {"Unit",        "Source mod",   "Unit author",
                                          "Pack author", "Unit version", "Comment"};

void PrintJson(const std::string& package, const PackageView& view, const std::string& extractedTo) {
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
    PrintLine(std::string(title) + ":");
    for (const std::string& line : lines) PrintLine("    " + line);
}

void PrintText(const PackageView& view, const std::string& extractedTo) {
    TextTable fields({"", ""});
    for (std::size_t i = 0; i < view.captions.size(); ++i)
        fields.AddRow({std::string(kCaptionLabels[i]) + ":", view.captions[i]});
    fields.AddRow({"Factions:", CommaJoined(view.factions)});
    fields.AddRow({"Model:", view.modelName});
    fields.AddRow({"Skeleton:", view.skeletonName});
    // The table's first line is its empty heading.
    const std::string text = fields.Text();
    PrintUtf8(text.substr(text.find('\n') + 1));
    PrintBlock("Model entry", view.modelEntryLines);
    PrintBlock("Unit entry", view.unitEntryLines);
    PrintBlock("Unit names", view.unitNameLines);
    if (!extractedTo.empty()) {
        PrintLine("");
        PrintLine("Files extracted into " + extractedTo);
    }
}

int RunShow(const ShowOptions& options) {
    const std::string package = options.package;
    std::string folder;
    PackageView view;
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
    Command* command =
        app.add_subcommand("show", "Show a package as the details view does: captions, factions, text blocks");
    command->add_option("PACKAGE", options->package, "The .morvex package")->required();
    command->add_flag("--json", options->json, "Print the details as JSON");
    command
        ->add_option("--extract", options->extract,
                     "Also write the files the details view writes (cards, model, textures) into this folder")
        ->type_name("DIR");
    command->callback([options, &chosen] { chosen = [options] { return RunShow(*options); }; });
}

}  // namespace morvex::cli
