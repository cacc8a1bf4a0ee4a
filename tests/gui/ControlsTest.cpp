#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <stdexcept>

#include "Controls.h"

namespace morvex::test {
namespace {

// A window with a label and an action of its own, and a dialog over it that names its own label alike.
struct Window {
    Window() {
        label.setObjectName(QStringLiteral("Label1"));
        action.setObjectName(QStringLiteral("Action1"));
        window.addAction(&action);
        dialogLabel.setObjectName(QStringLiteral("Label1"));
    }
    QWidget window;
    QLabel label{&window};
    QAction action{&window};
    QDialog dialog{&window};
    QLabel dialogLabel{&dialog};
};

TEST(ControlsTest, TheWindowsOwnControlIsFoundAndNotTheOneOfADialogOverIt) {
    Window w;
    EXPECT_EQ(Control<QLabel>(w.window, "Label1"), &w.label);
    EXPECT_EQ(Control<QWidget>(w.window, "Label1"), &w.label);  // by a base type too
    EXPECT_EQ(Control<QAction>(w.window, "Action1"), &w.action);
    EXPECT_EQ(Control<QLabel>(w.dialog, "Label1"), &w.dialogLabel);
}

TEST(ControlsTest, AMissingAmbiguousOrOtherTypedControlFailsTheTestAndGoesNoFurther) {
    Window w;
    QLabel twin(&w.window);
    twin.setObjectName(QStringLiteral("Label2"));
    QLabel secondTwin(&w.window);
    secondTwin.setObjectName(QStringLiteral("Label2"));
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(Control<QLabel>(w.window, "Label9"), std::logic_error),
                            "QWidget \"Label9\": there is no control of this name");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(Control<QLabel>(w.window, "Label2"), std::logic_error),
                            "QWidget \"Label2\": two controls have this name");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(Control<QPushButton>(w.window, "Label1"), std::logic_error),
                            "QWidget \"Label1\": the control is a QLabel, not the type the test asks for");
}

}  // namespace
}  // namespace morvex::test
