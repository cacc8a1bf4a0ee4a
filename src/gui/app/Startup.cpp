#include "gui/app/Startup.h"

#include "gui/app/ProgramSettings.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit2.h"
#include "gui/app/Unit3.h"
#include "gui/app/Unit4.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/GuardedApplication.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "settings/ProgramFolders.h"

namespace morvex {

void CreateWindows(const std::string& executablePath) {
    Form1 = new TForm1(executablePath);
    Guarded([] { Form1->FormCreate(); });
    // How the user left the main window: its size and place, its splits and its columns.
    const std::string& exeFolder = Form1->ProgramFolder();
    ProgramSettings(exeFolder).RestoreWindow(*Form1, true);
    Form2 = new TForm2(OptionsFileOf(exeFolder));
    Guarded([] { Form2->FormCreate(); });
    ProgramSettings(exeFolder).RestoreWindow(*Form2, false);
    Form3 = new TForm3(exeFolder);
    Guarded([] { Form3->FormCreate(); });
    Form4 = new TForm4();
    // Armed only now, so that the step runs after all four windows exist even when a failure box was shown
    // while they were being created.
    Form1->Timer1.start();
}

void OpenFromCommandLine(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments.at(1).isEmpty()) return;
    Form1->SetPackageToOpenAtStart(AbsolutePath(GetCurrentDir(), ToUtf8(arguments.at(1))));
}

void DestroyWindows() {
    if (Form1 != nullptr && Form2 != nullptr) {
        ProgramSettings settings(Form1->ProgramFolder());
        settings.SaveWindow(*Form1, true);
        settings.SaveWindow(*Form2, false);
    }
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

}  // namespace morvex
