#pragma once
// How a command joins the command line: it adds its subcommand with its options, and when the user chose it, it
// leaves the work to run once the whole line has been parsed. exeFolder is the folder the program runs from, with
// its "Backup" and "temp" folders and the options file beside it.

#include <functional>
#include <string>

#include "cli/CommandLine.h"

namespace morvex::cli {

// Runs the chosen command; its exit status. Failures are exceptions (see MorvexCli.cpp).
using Action = std::function<int()>;

void AddListCommand(Command& app, Action& chosen);
void AddShowCommand(Command& app, Action& chosen);
void AddCheckCommand(Command& app, const std::string& exeFolder, Action& chosen);
void AddInstallCommand(Command& app, const std::string& exeFolder, Action& chosen);
void AddRestoreCommand(Command& app, const std::string& exeFolder, Action& chosen);
void AddHistoryCommand(Command& app, const std::string& exeFolder, Action& chosen);
void AddUninstallCommand(Command& app, const std::string& exeFolder, Action& chosen);
void AddPackCommand(Command& app, const std::string& exeFolder, Action& chosen);

// After a failed install or check: when the last install was left unfinished, says on standard error that
// "morvex restore" puts its mod back (the install's own message speaks of the window program's next start).
void AdviseRestoreOfUnfinishedInstall(const std::string& exeFolder);

}  // namespace morvex::cli
