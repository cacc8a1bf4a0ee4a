#pragma once
// How a command joins the command line: it adds its subcommand with its options, and when the user chose it, it
// leaves the work to run once the whole line has been parsed.

#include <functional>

namespace CLI {
class App;
}

namespace morvex::cli {

// Runs the chosen command; its exit status. Failures are exceptions (see MorvexCli.cpp).
using Action = std::function<int()>;

void AddListCommand(CLI::App& app, Action& chosen);
void AddShowCommand(CLI::App& app, Action& chosen);
void AddCheckCommand(CLI::App& app, Action& chosen);
void AddInstallCommand(CLI::App& app, Action& chosen);
void AddRestoreCommand(CLI::App& app, Action& chosen);
void AddHistoryCommand(CLI::App& app, Action& chosen);
void AddUninstallCommand(CLI::App& app, Action& chosen);
void AddPackCommand(CLI::App& app, Action& chosen);

// After a failed install or check: when the last install was left unfinished, says on standard error that
// "morvex restore" puts its mod back (the install's own message speaks of the window program's next start).
void AdviseRestoreOfUnfinishedInstall();

}  // namespace morvex::cli
