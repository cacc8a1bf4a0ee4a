#include "gui/widgets/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "gui/widgets/AnsiText.h"
#include "gui/widgets/ModalDialog.h"
#include "gui/widgets/ScreenCentre.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/TextBlock.h"

namespace morvex {

namespace {

// Null means that boxes go to the screen.
MessageBoxRecorder* activeRecorder = nullptr;

QMessageBox::Icon IconOf(MessageBoxKind kind) {
    switch (kind) {
        case MessageBoxKind::Information:
            return QMessageBox::Information;
        case MessageBoxKind::Question:
            return QMessageBox::Question;
        case MessageBoxKind::Error:
        case MessageBoxKind::Failure:
            break;
    }
    // Error and Failure both leave the switch to get the critical icon here.
    return QMessageBox::Critical;
}

// ShowModal notes a dialog's objectName in the active ModalHook, so these names tell the boxes
// apart there.
QString ObjectNameOf(MessageBoxKind kind) {
    switch (kind) {
        case MessageBoxKind::Error:
            return QStringLiteral("ErrorBox");
        case MessageBoxKind::Information:
            return QStringLiteral("InformationBox");
        case MessageBoxKind::Question:
            return QStringLiteral("QuestionBox");
        case MessageBoxKind::Failure:
            break;
    }
    return QStringLiteral("FailureBox");
}

// A message box takes its size from its text only as it is shown, after the place Qt chose for it from its earlier
// size; it is centred again then, frame and all, before it reaches the screen.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this);
    }
};

// The system's boxes break lines at CR, LF and CR LF alike; a label breaks them only at LF.
QString DisplayText(const std::string& text) {
    return ToQString(NormalizeLineBreaks(text)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void MessageBoxRecorder::Record(MessageBoxKind kind, const std::string& caption, const std::string& text) {
    boxes_.push_back({kind, caption, text});
    // The box is stored before the callback runs, so it stays in Boxes() even if the callback
    // throws. The reference passed on points into boxes_ and ends when the callback clears the
    // records or raises another box.
    if (onBox_) onBox_(boxes_.back());
}

void ShowMessageBox(MessageBoxKind kind, const std::string& caption, const std::string& text) {
    if (MessageBoxRecorder* recorder = activeRecorder) {
        // The text is recorded with its own line breaks, before DisplayText changes them.
        recorder->Record(kind, caption, text);
        return;
    }
    CentredMessageBox box(IconOf(kind), ToQString(caption), DisplayText(text), QMessageBox::NoButton);
    box.setObjectName(ObjectNameOf(kind));
    // Qt would otherwise guess the format, and a message that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    ShowModal(box);
}

bool AskYesNo(const std::string& ansiMessage) {
    const MessageBoxKind kind = MessageBoxKind::Question;
    const std::string caption = "Confirm";
    if (MessageBoxRecorder* recorder = activeRecorder) {
        const bool answer = recorder->nextAnswer_;
        // The answer is used up before Record runs the callback, so a callback can already set the
        // answer for the following question without it being erased here.
        recorder->nextAnswer_ = false;
        recorder->Record(kind, caption, ansiMessage);
        return answer;
    }
    CentredMessageBox box(IconOf(kind), ToQString(caption), DisplayText(ansiMessage), QMessageBox::NoButton);
    box.setObjectName(ObjectNameOf(kind));
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    yes->setText(QStringLiteral("Yes"));
    QPushButton* no = box.addButton(QMessageBox::No);
    no->setText(QStringLiteral("No"));
    box.setDefaultButton(yes);
    // Closing the window counts as "No" too.
    box.setEscapeButton(no);
    ShowModal(box);
    // A box that is rejected without a click also gives false.
    return box.clickedButton() == yes;
}

void ShowErrorBox(const std::string& ansiMessage) {
    ShowMessageBox(MessageBoxKind::Error, "Error", ansiMessage);
}

void ShowInformationBox(const std::string& ansiMessage) {
    ShowMessageBox(MessageBoxKind::Information, "Information", ansiMessage);
}

void ShowFailureBox(const std::string& ansiMessage) {
    // The full stop is added before ShowMessageBox, so a record holds it as well.
    ShowMessageBox(MessageBoxKind::Failure, ApplicationTitle(ExecutablePath()), FailureBoxText(ansiMessage));
}

void ShowFailureBox(const std::exception& failure) {
    if (const auto* own = dynamic_cast<const Exception*>(&failure)) {
        ShowFailureBox(own->Message());
    } else {
        ShowFailureBox(std::string(failure.what()));
    }
}

std::string ApplicationTitle(const std::string& executablePath) {
    std::string name = LastComponent(executablePath);
    name = name.substr(0, name.find('.'));
    if (name.empty()) return name;
    // Lower case as Unicode knows it, Cyrillic letters included; the first character stays as it is.
    const QString title = ToQString(name);
    const qsizetype first = title.size() > 1 && title.front().isHighSurrogate() ? 2 : 1;
    return ToUtf8(title.left(first) + title.mid(first).toLower());
}

std::string FailureBoxText(const std::string& message) {
    // "Done!" stays as it is, since "!" sorts before ".", while "Retry?" becomes "Retry?.". The
    // casts make bytes from 0x80 up count as large where char is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
        return message + ".";
    }
    return message;
}

MessageBoxRecorder::MessageBoxRecorder(std::function<void(const MessageBoxRecord&)> onBox)
    : onBox_(std::move(onBox)), previous_(activeRecorder) {
    activeRecorder = this;
}

MessageBoxRecorder::~MessageBoxRecorder() {
    // This is right only when recorders are destroyed newest first, as nested locals are.
    activeRecorder = previous_;
}

}  // namespace morvex
