#pragma once
// Every window that is shown modally goes through ShowModal, the message boxes included, so that a test can answer
// it without a person: while a ModalHook exists, ShowModal hands the shown dialog to the hook's answer and closes it
// (rejects it) when the answer left it open, so no test ever waits on a window.

#include <QString>
#include <functional>
#include <vector>

class QDialog;

namespace morvex {

// Shows the dialog modally and returns its result once it is closed.
int ShowModal(QDialog& dialog);

// While it exists, modal windows are answered by it. Hooks nest: the newest one answers.
//
//   ModalHook hook([](QDialog& dialog) { dialog.findChild<QPushButton*>("Button1")->click(); });
//   form1.SpeedButton1Click();            // Form2 is shown, answered, and closed again
//   EXPECT_EQ(hook.Shown(), (std::vector<QString>{"Form2"}));
class ModalHook {
public:
    using Answer = std::function<void(QDialog&)>;
    // Without an answer, each dialog is closed as soon as it is shown.
    explicit ModalHook(Answer answer = {});
    ~ModalHook();
    ModalHook(const ModalHook&) = delete;
    ModalHook& operator=(const ModalHook&) = delete;

    // The objectName of every dialog shown while the hook existed, in order.
    const std::vector<QString>& Shown() const { return shown_; }

private:
    friend int ShowModal(QDialog& dialog);

    Answer answer_;
    std::vector<QString> shown_;
    ModalHook* previous_;
};

}  // namespace morvex
