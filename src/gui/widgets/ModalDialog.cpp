#include "gui/widgets/ModalDialog.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "gui/widgets/GuardedApplication.h"

namespace morvex {

namespace {

ModalHook* activeHook = nullptr;

// Closes the dialog when the answer returns or throws, so a failing answer cannot leave the test waiting. It closes
// past the dialog's own reject(), which may keep it open (a settings dialog whose save failed).
class CloseWhenDone {
public:
    explicit CloseWhenDone(QPointer<QDialog> dialog) : dialog_(std::move(dialog)) {}
    ~CloseWhenDone() {
        if (dialog_ != nullptr && dialog_->isVisible()) dialog_->done(QDialog::Rejected);
    }
    CloseWhenDone(const CloseWhenDone&) = delete;
    CloseWhenDone& operator=(const CloseWhenDone&) = delete;

private:
    QPointer<QDialog> dialog_;
};

}  // namespace

ModalHook::ModalHook(Answer answer) : answer_(std::move(answer)), previous_(activeHook) {
    activeHook = this;
}

ModalHook::~ModalHook() {
    activeHook = previous_;
}

int ShowModal(QDialog& dialog) {
    if (ModalHook* hook = activeHook) {
        hook->shown_.push_back(dialog.objectName());
        // exec() shows the dialog before its event loop runs; the zero timer is the first thing that loop does.
        QTimer::singleShot(0, &dialog, [answer = hook->answer_, dialog = QPointer<QDialog>(&dialog)] {
            if (dialog == nullptr) return;
            CloseWhenDone close(dialog);
            if (answer) Guarded([&] { answer(*dialog); });
        });
    }
    return dialog.exec();
}

}  // namespace morvex
