#pragma once
// The install dialog: where the user picks the target mod and how the model's paths are written, and starts the
// install. It is opened by the main window's install button with what the package details left behind; the install
// itself is the core's, run off the GUI thread so that the dialog keeps painting its animation and status line.
//
// Its controls, in the order a user meets them. The form panel Panel1 is in front until the install starts:
//   Image1        the unit's card, in the frame Bevel1
//   StaticText1   the unit's name, as the install writes it
//   RadioButton1  the model's paths written absolute; never offered
//   RadioButton2  the model's paths under the switch-mod folder of ComboBox1
//   ComboBox1     the switch-mod folder: a preset name or any name typed; it follows the mod chosen in CBE
//   RadioButton3  the model's paths relative, for the game's own data folder and mods without switching
//   RadioGroup1   the frame that holds the three path choices
//   CBE           the target mod, one row for each mod of the settings (caption Label3)
//   BitBtn1       the advanced options: install as a copy of the unit under a suffix
//   BitBtn2       "Внедрить этот юнит": starts the install
//   BitBtn3       "Отмена": closes the dialog
//   Findings      under the form: what the check before the install found for the choices made
// The progress panel Panel2 comes to the front while the install runs:
//   Animate1      the file-copy animation
//   Label4        "Идет процесс внедрения юнита, пожалуйста подождите..."
//   Panel3        the status line: the stage the install is at
// Never shown: GroupBox1 with its caption Label2, as the dialog's definition has them.

#include <QDialog>
#include <QIcon>
#include <QList>
#include <memory>
#include <string>
#include <vector>

#include "install/InstallPreflight.h"
#include "install/InstallRequest.h"
#include "install/InstallSink.h"
#include "settings/OptionsFile.h"

namespace Ui {
class TForm3;
}

namespace morvex {

class TAdvancedOptions;
class InstallFindingsView;
class TextBlockMemo;

class TForm3 : public QDialog, private InstallSink {
    Q_OBJECT

public:
    // exeFolder is the folder the program runs from, with its "Backup" and "temp" folders.
    explicit TForm3(std::string exeFolder, QWidget* parent = nullptr);
    ~TForm3() override;

    // The main window's text blocks of the package shown: the install reads all three and rewrites soldier lines in
    // the unit list entry.
    struct TextBlocks {
        TextBlockMemo* modelEntry = nullptr;  // Memo1
        TextBlockMemo* unitEntry = nullptr;   // Memo2
        TextBlockMemo* unitNames = nullptr;   // Memo3
    };

    // Loads the package's card, offers the mods with the first one chosen, shows the unit's title and the first mod's
    // folder name, and shows the dialog modally. A card that cannot be loaded fails before anything of the dialog
    // changes. The install takes the package's record but for its text blocks, which it reads from the memos.
    // tempMark is the mark of the extraction whose files the install takes (install/TempExtraction.h).
    void Open(const ViewedPackage& package, std::vector<ModEntry> mods, TextBlocks blocks, std::string tempMark);

    // Handlers.
    void FormCreate();
    void CBEClick(int index);
    void BitBtn1Click();  // the advanced options: install as a copy with a suffix
    void BitBtn2Click();
    void BitBtn3Click();

    void InsertUnit();
    // Runs the install's dry run for the choices the dialog holds and shows what it found under the form.
    void CheckBeforeInstall();
    // An install started from the dialog has not ended yet.
    bool Installing() const { return installing_; }

    QList<QIcon> ImageList1;        // 16 x 16; image 0 is every mod row's icon
    InstallFindingsView* Findings;  // under the form: what the check before the install found

protected:
    // A new interface language: the window shows its texts again in it.
    void changeEvent(QEvent* event) override;
    // While an install runs, the dialog cannot be closed and takes no input.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's controls, as its definition makes them; other code goes through the window's own methods.
    std::unique_ptr<Ui::TForm3> ui;

    void BuildLook();
    void ConnectHandlers();
    InstallRequest GatherRequest() const;
    void setVisible(bool visible) override;

    // What the install tells, as the dialog shows it.
    void ShowStatus(const std::string& text) override;
    void Started() override;
    void RewriteUnitEntryLine(std::size_t index, const std::string& line) override;
    void Installed(const std::string& message) override;

    void BringProgressPanelForward();
    void BringFormPanelForward();
    void CloseDialog();

    std::string exeFolder_;
    std::vector<ModEntry> mods_;
    ViewedPackage package_;
    TextBlocks blocks_;
    std::string tempMark_;
    std::string suffix_;  // from the advanced options; empty: the unit as it is
    TAdvancedOptions* advancedOptions_ = nullptr;
    PreflightPackage checkedPackage_;  // what the details wrote into the temp folder, for the check
    bool checksReady_ = false;         // the opening has set every choice the check reads
    bool installing_ = false;
    bool closingByInstall_ = false;  // the install's end closes the dialog
};

extern TForm3* Form3;

}  // namespace morvex
