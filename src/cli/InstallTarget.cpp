#include "cli/InstallTarget.h"

#include "cli/CliTexts.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileNameCase.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "settings/OptionsFile.h"
#include "settings/ProgramFolders.h"

namespace morvex::cli {

void AddModOptions(Command& command, InstallTargetOptions& options) {
    CommandOption* mod = command.add_option("--mod", options.mod, CliText(clitext::kModOption))->type_name("FOLDER");
    CommandOption* name =
        command.add_option("--mod-name", options.modName, CliText(clitext::kModNameOption))->type_name("NAME");
    mod->excludes(name);
    name->excludes(mod);
}

void AddInstallTargetOptions(Command& command, InstallTargetOptions& options) {
    AddModOptions(command, options);
    CommandOption* folder =
        command.add_option("--switch-folder", options.switchFolder, CliText(clitext::kSwitchFolderOption))
            ->type_name("NAME");
    CommandOption* relative = command.add_flag("--relative", options.relative, CliText(clitext::kRelativeOption));
    folder->excludes(relative);
    relative->excludes(folder);
    command.add_option("--suffix", options.suffix, CliText(clitext::kSuffixOption))->type_name("S");
}

std::string AbsoluteFolder(const std::string& folder) {
    return AbsolutePath(GetCurrentDir(), folder);
}

namespace {

std::string OptionsPath(const std::string& exeFolder) {
    return OptionsFileOf(exeFolder);
}

ModEntry ModNamed(const std::string& name, const std::string& exeFolder) {
    OptionsFileContent options;
    try {
        ReadOptionsFile(OptionsPath(exeFolder), options);
    } catch (const Exception& failure) {
        throw Exception(OptionsPath(exeFolder) + ": " + failure.Message());
    }
    for (const ModEntry& mod : options.mods) {
        if (mod.name == name) return mod;
    }
    throw Exception(CliText(clitext::kNoModNamed, {name, OptionsPath(exeFolder)}));
}

// The name the windows know the mod by, so that the journal names it as after an install from the dialog.
std::string NameOfModIn(const std::string& folder, const std::string& exeFolder) {
    if (!FileExists(OptionsPath(exeFolder))) return {};
    OptionsFileContent options;
    try {
        ReadOptionsFile(OptionsPath(exeFolder), options);
    } catch (const Exception&) {
        // An options file the windows could not read names no mod either.
    }
    for (const ModEntry& mod : options.mods) {
        if (SameFileName(OptionsFolder(exeFolder, mod.folder), folder)) return mod.name;
    }
    return {};
}

}  // namespace

InstallTarget ResolveInstallTarget(const InstallTargetOptions& options, const std::string& exeFolder) {
    if (options.mod.empty() == options.modName.empty()) throw UsageError(CliText(clitext::kGiveTheMod));
    InstallTarget target;
    if (!options.modName.empty()) {
        const ModEntry mod = ModNamed(options.modName, exeFolder);
        target.modFolder = OptionsFolder(exeFolder, mod.folder);
        target.modName = mod.name;
    } else {
        target.modFolder = AbsoluteFolder(options.mod);
        target.modName = NameOfModIn(target.modFolder, exeFolder);
    }
    // Without this, the first file the install opens would say only "Invalid filename".
    if (!DirectoryExists(target.modFolder)) throw Exception(CliText(clitext::kNoSuchModFolder, {target.modFolder}));
    // The dialog's folder box holds the mod folder's name in either mode; only the switch-mod mode writes it.
    target.switchModFolder = options.switchFolder.empty() ? LastComponent(target.modFolder) : options.switchFolder;
    if (options.relative) target.pathMode = PathMode::Relative;
    target.suffix = options.suffix;
    return target;
}

}  // namespace morvex::cli
