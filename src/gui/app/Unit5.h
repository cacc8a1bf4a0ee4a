#pragma once
// The install history's window: every install the Backup folder remembers, newest first, with its number, date and
// time, unit type and title, package, mod and its folder, and state; and a button that takes the selected install out
// of its mod again, after a Yes/No question naming the unit and the mod. Conflicts that stop it are named in a box.
// Opened from the main window's history button, beside the restore button.
//
// Its controls, in the order a user meets them:
//   Label1     what the list holds and what taking an install out does
//   ListView1  the installs, newest first, one row each
//   Button1    "Снять установку": takes the selected install out of its mod, after a question
//   Button2    "Закрыть"

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "history/InstallRecord.h"

namespace Ui {
class TForm5;
}

namespace morvex {

class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(std::string exeFolder, QWidget* parent = nullptr);
    ~TForm5() override;

    // Centred on the screen each time it is shown, at the size it was left at; its size and columns are kept as it
    // hides.
    void setVisible(bool visible) override;

    // Reads the history again and lists it; records that cannot be read are named in an error box.
    void Reload();

    // Handlers.
    void Button1Click();  // uninstall the selected install
    void Button2Click();  // close

protected:
    // A new interface language: the window shows its texts again in it.
    void changeEvent(QEvent* event) override;

private:
    // The window's controls, as its definition makes them; other code goes through the window's own methods.
    std::unique_ptr<Ui::TForm5> ui;

    void ShowHeadings();
    // Only an install that is still in its mod can be taken out of it.
    void UpdateUninstallButton();

    std::string exeFolder_;
    std::vector<InstallRecord> records_;  // one to a row, in the list's order
};

}  // namespace morvex
