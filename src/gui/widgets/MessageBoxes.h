#pragma once
// The program's message boxes, all in one place. Texts are program texts (UTF-8); captions and the button stay
// English. Each box is modal, centred on the screen, with one "OK" button that Enter and Esc also press.
// While a MessageBoxRecorder exists, boxes are recorded instead of shown, which is how tests read them.

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace morvex {

// The system's own checks: caption "Error", error icon.
void ShowErrorBox(const std::string& ansiMessage);
// Caption "Information", information icon.
void ShowInformationBox(const std::string& ansiMessage);

// A question the user answers with "Yes" or "No": caption "Confirm", question icon; Enter presses "Yes", Esc "No".
// True for "Yes".
bool AskYesNo(const std::string& ansiMessage);

// A failure that ended a handler: captioned with the application title, error icon, the message ended by a full stop.
void ShowFailureBox(const std::exception& failure);
void ShowFailureBox(const std::string& ansiMessage);

// The executable's file name up to its first ".", its first character unchanged and the rest in lower case:
// "C:\Tools\MorvexUnitBrowser.exe" gives "Morvexunitbrowser".
std::string ApplicationTitle(const std::string& executablePath);
// The message with "." appended when its last byte sorts after "." ("File not found" gives "File not found.").
std::string FailureBoxText(const std::string& message);

enum class MessageBoxKind { Error, Information, Failure, Question };

struct MessageBoxRecord {
    MessageBoxKind kind;
    std::string caption;
    std::string text;  // as the box would show it, the failure box's full stop included

    bool operator==(const MessageBoxRecord&) const = default;
};

// While it exists, boxes are not shown but recorded here. Recorders nest: the newest one records.
class MessageBoxRecorder {
public:
    // onBox, when given, also sees each box as it is recorded (so a test can fail at once on a box it did not expect).
    explicit MessageBoxRecorder(std::function<void(const MessageBoxRecord&)> onBox = {});
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<MessageBoxRecord>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }
    // The answer to the next question (AskYesNo) recorded here; once given, it is used up. A question with no answer
    // set is answered "No", which leaves things as they are.
    void SetNextAnswer(bool yes) { nextAnswer_ = yes; }

private:
    friend void ShowMessageBox(MessageBoxKind kind, const std::string& caption, const std::string& text);
    friend bool AskYesNo(const std::string& ansiMessage);

    void Record(MessageBoxKind kind, const std::string& caption, const std::string& text);

    std::function<void(const MessageBoxRecord&)> onBox_;
    bool nextAnswer_ = false;
    std::vector<MessageBoxRecord> boxes_;
    MessageBoxRecorder* previous_;
};

}  // namespace morvex
