// Morvex Unit Browser: lists unit packages, shows them and installs them into mods of Rome: Total War.

#include <cstdio>
#include <string_view>

#include "gui/app/FontSubstitutes.h"
#include "gui/app/InterfaceTranslation.h"
#include "gui/app/ProgramSettings.h"
#include "gui/app/Startup.h"
#include "gui/app/Unit1.h"
#include "gui/widgets/GuardedApplication.h"
#include "imaging/Picture.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

int main(int argc, char** argv) {
    // Asked by an installer or a user at a prompt, before any window is made.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("Morvex Unit Browser %s\n", MORVEX_VERSION);
        return 0;
    }
    morvex::MorvexApplication application(argc, argv);
    morvex::InstallFontSubstitutes();
    const morvex::PictureLoaders pictureLoaders;
    // Before the first window, so that every text, the failure boxes of start-up too, is in the interface language.
    const std::string exeFolder = morvex::ExeFolderOf(morvex::ExecutablePath());
    morvex::ApplyInterfaceLanguage(exeFolder, morvex::LanguageSetting(exeFolder));
    morvex::CreateWindows(morvex::ExecutablePath());
    morvex::OpenFromCommandLine(morvex::MorvexApplication::arguments());
    morvex::Form1->show();
    const int result = application.exec();
    morvex::DestroyWindows();
    return result;
}
