#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <stdexcept>
#include <utility>

#include "GuiTest.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/ModalDialog.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"

namespace morvex {
namespace {

TEST(MessageBoxesTest, ApplicationTitleIsTheFileNameUpToItsFirstDotInLowerCaseAfterItsFirstCharacter) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/opt/morvex/MorvexUnitBrowser", "Morvexunitbrowser"},
        {"C:\\Tools\\MorvexUnitBrowser.exe", "Morvexunitbrowser"},
        {"C:\\Tools.v2\\My.Unit.Browser.exe", "My"},
        {"mORVEX.exe", "morvex"},
        {"D:\\МойБраузер.exe", "Мойбраузер"},
        {"D:\\ÉcoleÜ.exe", "Écoleü"},
        {"C:\\.hidden.exe", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

// The last byte has to be compared as unsigned. As a signed char, 0xF2 would be -14, sort below
// "." (0x2E) and get no full stop. An empty message has no last byte and stays empty.
TEST(MessageBoxesTest, FailureTextGetsAFullStopWhenItsLastByteSortsAfterOne) {
    const struct {
        std::string message;
        std::string text;
    } cases[] = {
        {"File not found", "File not found."},
        {"I/O error 32", "I/O error 32."},
        {"Done.", "Done."},
        {"Why?", "Why?."},                  // "?" is 0x3F, after "."
        {"Oh!", "Oh!"},                     // "!" is 0x21, before "."
        {"a-", "a-"},                       // "-" is 0x2D, just before "."
        {"a/", "a/."},                      // "/" is 0x2E + 1
        {"\xCD\xE5\xF2", "\xCD\xE5\xF2."},  // 8-bit letters count as above "."
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureBoxText(c.message), c.text) << c.message;
}

TEST(MessageBoxesTest, RecorderTakesEveryKindOfBoxInsteadOfShowingIt) {
    MessageBoxRecorder recorder;
    const std::string title = ApplicationTitle(ExecutablePath());
    // Failure boxes use this title as their caption; an empty one would make the caption
    // comparisons below prove nothing.
    ASSERT_FALSE(title.empty());

    ShowErrorBox("\xCF\xE0\xEF\xEA\xE0 \xED\xE5 \xF1\xF3\xF9\xE5\xF1\xF2\xE2\xF3\xE5\xF2.");
    // The recorder keeps the CRs as passed. No full stop is added here although "d" sorts after
    // "."; that rule belongs to failure boxes.
    ShowInformationBox("first\r\rsecond");
    ShowFailureBox(EInOutError(2));
    ShowFailureBox(std::runtime_error("plain failure"));
    ShowFailureBox(std::string("Stream read error"));

    const std::vector<MessageBoxRecord> expected = {
        {MessageBoxKind::Error, "Error", "\xCF\xE0\xEF\xEA\xE0 \xED\xE5 \xF1\xF3\xF9\xE5\xF1\xF2\xE2\xF3\xE5\xF2."},
        {MessageBoxKind::Information, "Information", "first\r\rsecond"},
        {MessageBoxKind::Failure, title, "File not found."},
        {MessageBoxKind::Failure, title, "plain failure."},
        {MessageBoxKind::Failure, title, "Stream read error."},
    };
    EXPECT_EQ(recorder.Boxes(), expected);
}

TEST(MessageBoxesTest, RecordersNestAndTheNewestRecords) {
    MessageBoxRecorder outer;
    {
        // Declared before the recorder whose callback refers to it, so it outlives that recorder.
        std::vector<std::string> seen;
        MessageBoxRecorder inner([&seen](const MessageBoxRecord& box) { seen.push_back(box.text); });
        ShowErrorBox("inner");
        // The callback has already run by the time ShowErrorBox returns.
        EXPECT_EQ(seen, std::vector<std::string>{"inner"});
        ASSERT_EQ(inner.Boxes().size(), 1u);
    }
    // The inner recorder is gone, so the outer one takes boxes again. Its single record also shows
    // that "inner" was not passed on to it.
    ShowErrorBox("outer");
    ASSERT_EQ(outer.Boxes().size(), 1u);
    EXPECT_EQ(outer.Boxes()[0].text, "outer");
}

// Without a recorder the box is a real modal dialog; the hook looks at it and presses a key.
QMessageBox* ShownBox(QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    // A failed EXPECT does not stop the test, so callers must check for null before using the
    // result.
    EXPECT_NE(box, nullptr);
    return box;
}

TEST(MessageBoxesTest, ErrorBoxHasOneOkButtonThatEscapeAndEnterPress) {
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        // Stays false if the hook never runs or a check in it returns early, so the test cannot
        // pass without the key press.
        bool answered = false;
        ModalHook hook([&](QDialog& dialog) {
            QMessageBox* box = ShownBox(dialog);
            if (box == nullptr) return;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->text(), ToQString("\xCF\xE0\xEF\xEA\xE0"));
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("OK"));
            test::PressKey(box, key);
            // Read inside the callback, because the hook afterwards closes a dialog left open and
            // would hide a key that did nothing.
            answered = !box->isVisible();
        });
        ShowErrorBox("\xCF\xE0\xEF\xEA\xE0");
        EXPECT_TRUE(answered) << "key " << key;
        EXPECT_EQ(hook.Shown(), std::vector<QString>{QStringLiteral("ErrorBox")});
    }
}

// Each box opens centred on the screen, frame and all, whatever the length of its text. (On an X display a box placed
// by Qt alone came out 10 pixels left of the centre and 40 above it; the offscreen platform places it well either way.)
TEST(MessageBoxesTest, EveryBoxOpensCentredOnTheScreen) {
    for (const std::string& text : {std::string("Short"), std::string(300, 'x') + "\r\rline\rline\rline"}) {
        // A start value far off centre (length 2000) fails the check below if the hook never runs.
        QPoint offCentre(-1000, -1000);
        ModalHook hook([&](QDialog& dialog) {
            const QRect screen = dialog.screen()->geometry();
            offCentre = dialog.frameGeometry().center() - screen.center();
        });
        ShowInformationBox(text);
        // Whole-pixel centres can differ by rounding. The limit is on |x| + |y|: an offset of (1,
        // 1) gives 2 and passes, (2, 1) gives 3 and fails.
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y() << " for " << text;
    }
}

TEST(MessageBoxesTest, QuestionBoxAnswersYesOnEnterAndNoOnEscape) {
    for (const auto& [key, yes] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
        ModalHook hook([&](QDialog& dialog) {
            QMessageBox* box = ShownBox(dialog);
            if (box == nullptr) return;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->text(), QStringLiteral("first\n\nsecond?"));
            ASSERT_EQ(box->buttons().size(), 2);
            EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("Yes"));
            EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("No"));
            test::PressKey(box, key);
        });
        // The key pressed in the hook decides the return value, so this covers the way from button
        // to answer.
        EXPECT_EQ(AskYesNo("first\r\rsecond?"), yes) << "key " << key;
        EXPECT_EQ(hook.Shown(), std::vector<QString>{QStringLiteral("QuestionBox")});
    }
}

// A test gives the answer to the next question; without one the recorder answers "No".
TEST(MessageBoxesTest, RecorderAnswersAQuestionAsTheTestSaid) {
    MessageBoxRecorder recorder;
    recorder.SetNextAnswer(true);
    EXPECT_TRUE(AskYesNo("one?"));
    // The answer set above was used up by the first question, so this one falls back to "No".
    EXPECT_FALSE(AskYesNo("two?"));
    EXPECT_EQ(recorder.Boxes(), (std::vector<MessageBoxRecord>{{MessageBoxKind::Question, "Confirm", "one?"},
                                                               {MessageBoxKind::Question, "Confirm", "two?"}}));
}

TEST(MessageBoxesTest, InformationAndFailureBoxesShowTheirCaptionsIconsAndLines) {
    std::vector<std::tuple<QString, QMessageBox::Icon, QString>> shown;
    ModalHook hook([&](QDialog& dialog) {
        // Values are copied out while the dialog exists. Nothing is pressed here; the hook closes
        // the box, which lets the show call return.
        if (QMessageBox* box = ShownBox(dialog)) shown.emplace_back(box->windowTitle(), box->icon(), box->text());
    });
    ShowInformationBox("first\r\rsecond");
    ShowFailureBox(Exception("Cannot open file x.morvex"));
    const QString title = ToQString(ApplicationTitle(ExecutablePath()));
    ASSERT_EQ(shown.size(), 2u);
    // Two CRs show as one empty line between the sentences.
    EXPECT_EQ(shown[0], std::make_tuple(QStringLiteral("Information"), QMessageBox::Information,
                                        QStringLiteral("first\n\nsecond")));
    EXPECT_EQ(shown[1], std::make_tuple(title, QMessageBox::Critical, QStringLiteral("Cannot open file x.morvex.")));
}

TEST(ModalDialogTest, HookAnswersEachShownDialogAndClosesWhatItLeavesOpen) {
    QDialog form2;
    form2.setObjectName(QStringLiteral("Form2"));
    int visibleWhenAnswered = 0;
    ModalHook hook([&](QDialog& dialog) {
        visibleWhenAnswered += dialog.isVisible() ? 1 : 0;
        if (dialog.objectName() == QStringLiteral("accept me")) dialog.accept();
    });
    EXPECT_EQ(ShowModal(form2), QDialog::Rejected);
    // The same dialog is shown a second time, now under the name the callback accepts.
    form2.setObjectName(QStringLiteral("accept me"));
    EXPECT_EQ(ShowModal(form2), QDialog::Accepted);
    EXPECT_FALSE(form2.isVisible());
    EXPECT_EQ(visibleWhenAnswered, 2);
    // The first entry is still "Form2" after the rename, so names are taken at the time of
    // showing.
    EXPECT_EQ(hook.Shown(), (std::vector<QString>{QStringLiteral("Form2"), QStringLiteral("accept me")}));
}

TEST(ModalDialogTest, HookWithoutAnAnswerClosesAtOnce) {
    QDialog about;
    ModalHook hook;
    EXPECT_EQ(ShowModal(about), QDialog::Rejected);
    // The dialog has no object name, yet its showing is still recorded.
    EXPECT_EQ(hook.Shown().size(), 1u);
}

}  // namespace
}  // namespace morvex
