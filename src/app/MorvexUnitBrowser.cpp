// Morvex Unit Browser: lists unit packages, shows them and installs them into mods of Rome: Total War.

#include "app/FontSubstitutes.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "platform/FileSystem.h"
#include "widgets/GuardedApplication.h"

int main(int argc, char** argv) {
    morvex::MorvexApplication application(argc, argv);
    morvex::InstallFontSubstitutes();
    const morvex::PictureLoaders pictureLoaders;
    morvex::CreateWindows(morvex::ExecutablePath());
    morvex::Form1->show();
    const int result = application.exec();
    morvex::DestroyWindows();
    return result;
}
