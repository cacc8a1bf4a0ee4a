// morvex install PACKAGE (--mod FOLDER | --mod-name NAME) [--switch-folder NAME | --relative] [--suffix S]: the
// install dialog's install through the same core: the package is viewed (its files extracted into the temp folder
// beside the program), the dialog's card is loaded, and InsertUnit runs with the dialog's choices. Its status texts
// become progress lines; the same files, backups and log are written. The extraction and the install are one operation
// under the program folder's lock, so another process's extraction never mixes its files into this install.

#include <memory>

#include "cli/CliTexts.h"
#include "cli/CommandRegistration.h"
#include "cli/ExitStatus.h"
#include "cli/InstallTarget.h"
#include "cli/Terminal.h"
#include "install/InsertUnit.h"
#include "install/TempExtraction.h"
#include "package/PackageDetails.h"
#include "platform/Paths.h"
#include "settings/ProgramFolders.h"

namespace morvex::cli {

namespace {

struct InstallOptions {
    std::string package;
    InstallTargetOptions target;
};

// The dialog's effects on the terminal: status texts and the information box on standard output; the refusal's box
// goes to standard error. The panels and the dialog have nothing to show here.
class TerminalInstallSink : public InstallSink {
public:
    void ShowStatus(const std::string& text) override { PrintLine(text); }
    void Installed(const std::string& message) override { PrintLine(message); }
};

int RunInstall(const InstallOptions& options, const std::string& exeFolder) {
    const std::string package = options.package;
    const InstallTarget target = ResolveInstallTarget(options.target, exeFolder);
    // The files the install reads are the ones this extraction writes: nobody else's may come in between.
    TempExtraction extraction(exeFolder, package);
    ViewedPackage unit = ExtractPackage(package, TempFolderOf(exeFolder));
    unit.packageFile = LastComponent(package);
    InstallRequest request = MakeInstallRequest(exeFolder, unit, target);
    request.tempMark = extraction.Done();
    request.fromCommandLine = true;
    TerminalInstallSink sink;
    const InstallResult result = TryInsertUnit(std::move(request), sink, extraction.Lock());
    if (result.outcome == InstallOutcome::Installed) return kSucceeded;
    PrintErrorLine(result.refusal);
    return kFailed;
}

}  // namespace

void AddInstallCommand(Command& app, const std::string& exeFolder, Action& chosen) {
    auto options = std::make_shared<InstallOptions>();
    Command* command = app.add_subcommand("install", CliText(clitext::kInstallDescription));
    command->add_option("PACKAGE", options->package, CliText(clitext::kPackageArgument))->required();
    AddInstallTargetOptions(*command, options->target);
    command->callback(
        [options, exeFolder, &chosen] { chosen = [options, exeFolder] { return RunInstall(*options, exeFolder); }; });
}

}  // namespace morvex::cli
