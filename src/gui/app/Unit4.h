#pragma once
// The About box: the program's name and version, what it is for, who made it and where to get help, and the rules
// for passing it on. It holds fixed texts and pictures only; it is shown at every start and from the About button.
//
// Its controls, in the order a user meets them:
//   Image1   the program's unit-card picture, beside its name
//   Label1   the program's name
//   Label2   its version
//   Memo1    what the program is for, who made it and where to get help (read-only)
//   Memo2    the warning on the rights to pass units on (read-only)
//   Panel1   the frame of the portrait picture Image3
//   Label3   the notice on passing the program on
//   Image2   the banner picture
//   Edit1    the support site's address, selectable for copying (read-only)
//   Button1  "Закрыть"
// Bevel1 frames the notices.

#include <QDialog>
#include <memory>

namespace Ui {
class TForm4;
}

namespace morvex {

class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    // Centred on the screen each time it is shown.
    void setVisible(bool visible) override;

    // Handlers.
    void Button1Click();

protected:
    // A new interface language shows the window's texts again in it; a new palette brings notice colours that read on
    // it.
    void changeEvent(QEvent* event) override;

private:
    // The window's controls, as its definition makes them; other code goes through the window's own methods.
    std::unique_ptr<Ui::TForm4> ui;

    void BuildLook();
    void ApplyColours();
    void LoadPictures();
};

extern TForm4* Form4;

}  // namespace morvex
