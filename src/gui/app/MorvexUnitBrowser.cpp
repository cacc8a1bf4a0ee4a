// Morvex Unit Browser: lists unit packages, shows them and installs them into mods of Rome: Total War.

#include <cstdio>
#include <string_view>

#include "gui/app/FontSubstitutes.h"
#include "gui/app/Startup.h"
#include "gui/app/Unit1.h"
#include "gui/widgets/GuardedApplication.h"
#include "imaging/Picture.h"
#include "platform/FileSystem.h"

int main(int argc, char** argv) {
    // Asked by an installer or a user at a prompt, before any window is made.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("Morvex Unit Browser %s\n", MORVEX_VERSION);
        return 0;
    }
    morvex::MorvexApplication application(argc, argv);
    morvex::InstallFontSubstitutes();
    const morvex::PictureLoaders pictureLoaders;
    morvex::CreateWindows(morvex::ExecutablePath());
    morvex::Form1->show();
    const int result = application.exec();
    morvex::DestroyWindows();
    return result;
}
