#pragma once
// The install dialog's advanced options, opened by its "Продвинутые опции..." button: whether the unit goes in as a
// copy of its own with a suffix, and which suffix.
//
//   CheckBox1  install as a copy with a suffix
//   Edit1      the suffix (default "_2"); enabled while CheckBox1 is checked
//   Button1    OK: takes the choice; a suffix the game's names cannot take is named in an error box and the dialog
//              stays open
//   Button2    Cancel: the choice stays as it was

#include <QDialog>
#include <string>

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvex {

class TAdvancedOptions : public QDialog {
    Q_OBJECT

public:
    explicit TAdvancedOptions(QWidget* parent = nullptr);

    // Shows the choice suffix (empty: the unit as it is), modally; the choice the user confirmed, or suffix again.
    std::string Choose(const std::string& suffix);

    void Button1Click();

    QCheckBox* CheckBox1;
    QLineEdit* Edit1;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The dialog's texts in the interface's language; again when the language changes, for the dialog lives on
    // between installs.
    void ShowTexts();

    QLabel* suffixLabel_;
    QLabel* explanation_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::string chosen_;
};

}  // namespace morvex
