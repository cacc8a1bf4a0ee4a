/*
 * Checks that an exception thrown in GUI code ends as one failure box while the program keeps
 * running. Each test first creates a MessageBoxRecorder, then triggers the failure by a click, a
 * signal, a timer or a direct call, and finally compares the recorded texts. Guard wraps a handler
 * for a later signal, Guarded runs code at once and reports success as a bool, and the timer test
 * uses neither.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "GuiTest.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/MessageBoxes.h"
#include "platform/Errors.h"

namespace morvex {
namespace {

// Returns the texts in the order shown; a box of another kind fails the calling test here, so
// callers need only compare texts.
std::vector<std::string> Texts(const MessageBoxRecorder& recorder) {
    std::vector<std::string> texts;
    for (const MessageBoxRecord& box : recorder.Boxes()) {
        EXPECT_EQ(box.kind, MessageBoxKind::Failure);
        texts.push_back(box.text);
    }
    return texts;
}

TEST(GuardTest, FailureInAClickHandlerEndsItInTheFailureBoxAndTheProgramGoesOn) {
    MessageBoxRecorder recorder;
    QPushButton button;
    button.resize(75, 25);
    int started = 0;
    int finished = 0;
    QObject::connect(&button, &QPushButton::clicked, Guard([&] {
        ++started;
        if (started == 1) throw EInOutError(5);
        ++finished;
    }));
    test::Click(&button);
    EXPECT_EQ(Texts(recorder), std::vector<std::string>{"File access denied."});
    EXPECT_EQ(finished, 0);
    // What the handler did before the failure stays; the next click runs normally.
    test::Click(&button);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(recorder.Boxes().size(), 1u);
}

TEST(GuardTest, GuardedHandlerTakesTheSignalArgumentsItNeeds) {
    MessageBoxRecorder recorder;
    QComboBox combo;
    // Filling the empty combo already selects row 0, so the handlers are connected afterwards and
    // see only the change to row 1.
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    std::vector<int> rows;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, Guard([&rows](int row) { rows.push_back(row); }));
    QObject::connect(&combo, &QComboBox::currentIndexChanged, Guard([] { throw Exception("Invalid property value"); }));
    combo.setCurrentIndex(1);
    EXPECT_EQ(rows, std::vector<int>{1});
    EXPECT_EQ(Texts(recorder), std::vector<std::string>{"Invalid property value."});
}

// The net under the guards: a failure that escapes an event anyway still ends in the failure box.
TEST(GuardTest, FailureInATimerReachesTheFailureBoxAndLaterEventsStillRun) {
    MessageBoxRecorder recorder;
    bool later = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("timer failed"); });
    QTimer::singleShot(0, [&later] { later = true; });
    QCoreApplication::processEvents();
    // A second pass, in case the failure ended the first before the later timer ran.
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(recorder), std::vector<std::string>{"timer failed."});
    EXPECT_TRUE(later);
}

TEST(GuardTest, GuardedShowsTheFailureOfCodeOutsideAnyEvent) {
    MessageBoxRecorder recorder;
    EXPECT_TRUE(Guarded([] {}));
    EXPECT_FALSE(Guarded([] { throw EConvertError("'' is not a valid integer value"); }));
    // An int carries no message, so the box falls back to a fixed text.
    EXPECT_FALSE(Guarded([] { throw 42; }));
    EXPECT_EQ(Texts(recorder), (std::vector<std::string>{"'' is not a valid integer value.", "Unknown failure."}));
}

}  // namespace
}  // namespace morvex
