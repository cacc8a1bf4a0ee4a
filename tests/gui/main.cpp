// The test program of the windows: one MorvexApplication for all tests, with the program's font substitutes, on the
// offscreen platform unless the environment or "-platform" names another. A message box or a modal window that a
// test did not answer fails that test and is closed at once, so a forgotten dialog never hangs the run.

#include <gtest/gtest.h>

#include <QDialog>

#include "gui/app/FontSubstitutes.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/ModalDialog.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    morvex::MorvexApplication application(argc, argv);
    // As the program does before it builds its first window: the faces that stand in for the Windows ones.
    morvex::InstallFontSubstitutes();
    morvex::ModalHook unanswered([](QDialog& dialog) {
        ADD_FAILURE() << "a modal window nobody answered: " << dialog.objectName().toStdString() << " \""
                      << dialog.windowTitle().toStdString() << "\"";
    });
    return RUN_ALL_TESTS();
}
