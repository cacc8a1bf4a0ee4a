// Morvex Unit Browser: lists unit packages, shows them and installs them into mods of Rome: Total War.

#include "gui/app/FontSubstitutes.h"
#include "gui/app/Startup.h"
#include "gui/app/Unit1.h"
#include "gui/widgets/GuardedApplication.h"
#include "imaging/Picture.h"
#include "platform/FileSystem.h"

int main(int argc, char** argv) {
    morvex::MorvexApplication application(argc, argv);
    morvex::InstallFontSubstitutes();
    const morvex::PictureLoaders pictureLoaders;
    morvex::CreateWindows(morvex::ExecutablePath());
    morvex::OpenFromCommandLine(morvex::MorvexApplication::arguments());
    morvex::Form1->show();
    const int result = application.exec();
    morvex::DestroyWindows();
    return result;
}
