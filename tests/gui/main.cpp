// The test program of the windows: one MorvexApplication for all tests, on the offscreen platform unless the
// environment names another. A message box or a modal window that a test did not answer fails that test and is
// closed at once, so a forgotten dialog never hangs the run.

#include <gtest/gtest.h>

#include <QDialog>

#include "widgets/GuardedApplication.h"
#include "widgets/ModalDialog.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    morvex::MorvexApplication application(argc, argv);
    morvex::ModalHook unanswered([](QDialog& dialog) {
        ADD_FAILURE() << "a modal window nobody answered: " << dialog.objectName().toStdString() << " \""
                      << dialog.windowTitle().toStdString() << "\"";
    });
    return RUN_ALL_TESTS();
}
