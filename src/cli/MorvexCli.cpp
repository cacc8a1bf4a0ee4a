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
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/OwnConsole.h"
#include "cli/Terminal.h"
#include "imaging/Picture.h"
#include "install/Leftovers.h"
#include "package/ProgramState.h"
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
    PrintUtf8ErrorLine("morvex: " + OneLine(message) + " (see " + help + ")");
}

// The subcommand the line named, even when parsing it failed.
std::string ChosenCommand(const CLI::App& app) {
    for (const CLI::App* command : app.get_subcommands({})) {
        if (command->parsed()) return command->get_name();
    }
    return {};
}

int Run(int argc, char** argv) {
    ExeFolder = ExeFolderOf(ExecutablePath());
    RemoveLeftoversOfCutShortWork(ExeFolder);
    const PictureLoaders pictureLoaders;

    CLI::App app(
        "Morvex Unit Browser on the command line: list, show, check and install unit packages, put a mod "
        "back as it was before the last install, take any install of the history out again, and pack a unit of "
        "a mod.",
        "morvex");
    app.require_subcommand(1);
    std::string language = kLanguageSystem;
    app.add_option("--lang", language, "Language of the messages: ru or en (default: the system's language)")
        ->check(CLI::IsMember({kLanguageRussian, kLanguageEnglish}));
    // The option may also follow the command's name.
    app.fallthrough();
    Command commands(app);
    Action chosen;
    AddListCommand(commands, chosen);
    AddShowCommand(commands, chosen);
    AddCheckCommand(commands, chosen);
    AddInstallCommand(commands, chosen);
    AddRestoreCommand(commands, chosen);
    AddHistoryCommand(commands, chosen);
    AddUninstallCommand(commands, chosen);
    AddPackCommand(commands, chosen);

    app.set_version_flag("--version", "morvex (Morvex Unit Browser) " MORVEX_VERSION);

    std::vector<std::string> arguments = Utf8Arguments(argc, argv);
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
            PrintUsageError("no command \"" + arguments[1] + "\"", "");
            return kBadUsage;
        }
    }
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return app.exit(error);
        PrintUsageError(error.what(), ChosenCommand(app));
        return kBadUsage;
    }

    UseInterfaceLanguage(language);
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
    if (status == kFailed && (command == "install" || command == "check")) AdviseRestoreOfUnfinishedInstall();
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
