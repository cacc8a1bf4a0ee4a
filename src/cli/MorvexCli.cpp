// morvex: the program's command line, over the same core as the windows. It runs from the same folder as
// MorvexUnitBrowser and shares its temp and Backup folders and its options.ini.
//
// Exit status: 0 when the command did its work, 1 when a check found something or the work failed, 2 when the
// command line is wrong (with one line saying what).

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>
#include <vector>

#include "cli/CliLanguage.h"
#include "cli/CliTexts.h"
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/OwnConsole.h"
#include "cli/Terminal.h"
#include "cli/UsageErrorText.h"
#include "imaging/Picture.h"
#include "install/Leftovers.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "settings/InterfaceLanguage.h"

namespace {

using namespace morvex;
using namespace morvex::cli;

// One line: CLI11's own texts may hold line ends.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

void PrintUsageError(const std::string& message, const std::string& command) {
    const std::string help = command.empty() ? "morvex --help" : "morvex " + command + " --help";
    PrintUtf8ErrorLine(CliText(clitext::kUsageError, {OneLine(message), help}));
}

// The --lang the line gives, before the line is declared: its help is in that language. A value CLI11 will refuse
// leaves the system's language meanwhile.
std::string LanguageOption(const std::vector<std::string>& arguments) {
    std::string language = kLanguageSystem;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--") break;
        std::string value;
        if (arguments[i] == "--lang" && i + 1 < arguments.size()) {
            value = arguments[i + 1];
        } else if (arguments[i].rfind("--lang=", 0) == 0) {
            value = arguments[i].substr(7);
        }
        if (value == kLanguageRussian || value == kLanguageEnglish) language = value;
    }
    return language;
}

// CLI11's own headings of the help, in the interface language.
void TranslateHelpHeadings(CLI::App& app) {
    const auto formatter = app.get_formatter();
    formatter->label("Usage", CliText(clitext::kHelpUsage));
    formatter->label("OPTIONS", CliText(clitext::kHelpOptions));
    formatter->label("Positionals", CliText(clitext::kHelpPositionals));
    formatter->label("SUBCOMMAND", CliText(clitext::kHelpSubcommand));
    formatter->label("SUBCOMMANDS", CliText(clitext::kHelpSubcommand));
    formatter->label("REQUIRED", CliText(clitext::kHelpRequired));
    formatter->label("Excludes", CliText(clitext::kHelpExcludes));
    formatter->label("Needs", CliText(clitext::kHelpNeeds));
    app.set_help_flag("-h,--help", CliText(clitext::kHelpOption));
}

// The groups the help lists options and commands under are named by CLI11 itself; a command's own help option
// takes its group before the command takes the line's defaults, so each is named here once all are declared.
void TranslateHelpGroups(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        if (option->get_group() == "Options") option->group(CliText(clitext::kHelpOptionsGroup));
    }
    for (CLI::App* command : app.get_subcommands({})) {
        if (command->get_group() == "Subcommands") command->group(CliText(clitext::kHelpSubcommandsGroup));
        TranslateHelpGroups(*command);
    }
}

// The subcommand the line named, even when parsing it failed.
std::string ChosenCommand(const CLI::App& app) {
    for (const CLI::App* command : app.get_subcommands({})) {
        if (command->parsed()) return command->get_name();
    }
    return {};
}

int Run(int argc, char** argv) {
    const std::string exeFolder = ExeFolderOf(ExecutablePath());
    RemoveLeftoversOfCutShortWork(exeFolder);
    const PictureLoaders pictureLoaders;
    std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    UseInterfaceLanguage(LanguageOption(arguments), exeFolder);

    CLI::App app(CliText(clitext::kProgramDescription), "morvex");
    TranslateHelpHeadings(app);
    app.require_subcommand(1);
    // Taken from the line above already; declared so that the help lists it and a wrong value is refused.
    std::string language = kLanguageSystem;
    app.add_option("--lang", language, CliText(clitext::kLanguageOption))
        ->check(CLI::IsMember({kLanguageRussian, kLanguageEnglish}));
    // The option may also follow the command's name.
    app.fallthrough();
    Command commands(app);
    Action chosen;
    AddListCommand(commands, chosen);
    AddShowCommand(commands, chosen);
    AddCheckCommand(commands, exeFolder, chosen);
    AddInstallCommand(commands, exeFolder, chosen);
    AddRestoreCommand(commands, exeFolder, chosen);
    AddHistoryCommand(commands, exeFolder, chosen);
    AddUninstallCommand(commands, exeFolder, chosen);
    AddPackCommand(commands, exeFolder, chosen);
    TranslateHelpGroups(app);

    app.set_version_flag("--version", "morvex (Morvex Unit Browser) " MORVEX_VERSION, CliText(clitext::kVersionOption));

    // Started with nothing to do, as a double-click starts it: what it can do, and time to read it.
    if (arguments.size() == 1) {
        PrintUtf8(app.help());
        if (ConsoleIsOurOwn()) WaitForEnter();
        return kSucceeded;
    }
    // The Windows way of asking for help.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "/?" || arguments[i] == "-?") arguments[i] = "--help";
    }
    // CLI11 would call a word that names no command a missing command.
    if (arguments.size() > 1 && !arguments[1].empty() && arguments[1][0] != '-') {
        const auto commands = app.get_subcommands({});
        const bool known = std::any_of(commands.begin(), commands.end(),
                                       [&](const CLI::App* command) { return command->get_name() == arguments[1]; });
        if (!known) {
            PrintUsageError(CliText(clitext::kNoSuchCommand, {arguments[1]}), "");
            return kBadUsage;
        }
    }
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return app.exit(error);
        PrintUsageError(UsageErrorText(error.what()), ChosenCommand(app));
        return kBadUsage;
    }

    int status = kFailed;
    try {
        status = chosen();
    } catch (const UsageError& error) {
        PrintUsageError(error.what(), ChosenCommand(app));
        return kBadUsage;
    } catch (const Exception& failure) {
        PrintErrorLine(failure.Message());
    }
    const std::string command = ChosenCommand(app);
    if (status == kFailed && (command == "install" || command == "check")) AdviseRestoreOfUnfinishedInstall(exeFolder);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        PrintUtf8ErrorLine(std::string("morvex: ") + failure.what());
        return kFailed;
    }
}
