#pragma once
// The main window: the toolbar, the folder views with the package list, the details pages and the status bar.
// Its handlers carry the names of the controls and events that raise them.
//
// Its controls, in the order a user meets them ("made here": built in code rather than by the window's definition):
//   SpeedButton1      toolbar: the settings dialog (Ctrl+,)
//   SpeedButton3      toolbar: the folder views go to the unit library folder (Ctrl+L)
//   SpeedButton4      toolbar: restores the last install's backup (Ctrl+R)
//   SpeedButton2      toolbar: the install dialog for the package shown (Ctrl+I)
//   SpeedButton7      toolbar, made here: the pack dialog (Ctrl+P)
//   SpeedButton6      toolbar: the install history (Ctrl+H)
//   SpeedButton5      toolbar, at the right end: the About box (F1)
//   DriveComboBox1    left panel, at the top: the drive the folder views stand on
//   DLB               the folders of the path down to the current folder, and its subfolders; a double click enters one
//   FilterEdit        made here, above the package list: shows only the rows whose name holds its text (Ctrl+F)
//   LV1               the package list: a row for each package file of the folder, with its card and packer version
//   FileL             hidden: the package files of DLB's folder; a change of them fills LV1 again
//   Img1              hidden: the card the list's scan decoded last
//   PageControl1      right panel: the details of the package selected, on three tabs
//   Image1            first tab: the unit's large card
//   Label1            the unit's name, which the install dialog shows and installs under
//   StaticText2       the unit's version, after its caption StaticText1
//   StaticText4       the unit's author, after StaticText3
//   StaticText6       the mod the unit comes from, after StaticText5
//   StaticText8       the pack's author, after StaticText7
//   Label2            the package's comment, under its caption StaticText9
//   StaticText11      the factions that may recruit the unit, after StaticText10
//   InstalledInLabel  made here: the mods the unit is installed into
//   Label3, Image2    "Сертификаты:" and its picture box, which stays empty
//   Memo2, Memo3      second tab, under the warning Label4: the unit list entry and the unit name lines, editable;
//                     the install takes them as the user left them
//   Memo1             third tab, under the warning Label5: the model entry lines, editable likewise
//   StatusBar1        the program's name and notice, the support site, and what went wrong with the library folder

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <memory>
#include <string>

#include "package/ViewedPackage.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace Ui {
class TForm1;
}

namespace morvex {

class InstalledPackages;
class LibraryWatch;
class PackageFilter;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // executablePath is the running program's full path, from which FormCreate takes the program's folder.
    explicit TForm1(std::string executablePath, QWidget* parent = nullptr);
    ~TForm1() override;

    // Handlers.
    void FormCreate();
    void FormPaint();
    // Enabled while there is something of the last install to restore or show: its backup log or its journal.
    void UpdateRestoreButton();
    void Timer1Timer();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();  // the install history
    void SpeedButton7Click();  // the pack dialog
    void FileLChange();
    void LV1Click();
    void LV1SelectItem();

    // Moves the folder views to path; an empty path, the folder already shown or one that cannot be entered
    // change nothing, silently.
    void NavigateFolderViews(const std::string& path);
    // Moves them to LibraryFolder; one that is not set or not found is told in the status bar and by the library
    // button, and the views stay where the user can choose another.
    void GoToLibraryFolder();

    // A package file named from outside the window (the command line, a drop, a package just made): the folder views
    // move to its folder and its row is selected and shown, as a click would. A path that is not a package file gets
    // a box naming it.
    void OpenPackageFile(const std::string& path);
    // Reads the shown folder again (F5, and the file watching), keeping the selected row selected without reading its
    // package again.
    void Rescan();

    // The folder the program runs from, without a trailing delimiter except at a root; set by FormCreate.
    const std::string& ProgramFolder() const { return exeFolder_; }

    // The package whose details the window shows, as far as they were read (the install dialog takes it).
    const ViewedPackage& ShownPackage() const { return shownPackage_; }

    // The package the start-up step opens once the library is listed (an absolute path; empty: none).
    void SetPackageToOpenAtStart(const std::string& path) { packageToOpenAtStart_ = path; }

    QTimer Timer1;
    QList<QPixmap> ImageList1;  // the package icons, 48 x 64

protected:
    void paintEvent(QPaintEvent* event) override;
    // Refused while an install runs: the program would go on without a window until the install ended.
    void closeEvent(QCloseEvent* event) override;
    // A new interface language shows the window's texts again in it; a new palette (the system's dark mode switched on
    // or off) brings caption colours that read on it.
    void changeEvent(QEvent* event) override;
    // A package file dropped on the window, or on a row of its list, is opened as from the command line.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Enter on a package row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's controls, as its definition makes them; the list and details views are handed the ones they fill,
    // other code goes through the window's methods.
    std::unique_ptr<Ui::TForm1> ui;

    void BuildLook();
    void ShowCodeTexts();
    void ShowFilterTexts();
    void ConnectHandlers();

    std::string executablePath_;
    std::string exeFolder_;
    QString libraryButtonTip_;
    bool fileListRead_ = false;
    ViewedPackage shownPackage_;      // the selected package's record, as far as its details were read
    bool packageShownWhole_ = false;  // the details of the selected package were read to the package's end
    std::string tempMark_;            // the temp folder's mark from that package's extraction
    std::string packageToOpenAtStart_;
    QToolButton* SpeedButton7 = nullptr;  // "Создать пакет...", after the install button
    QLineEdit* FilterEdit = nullptr;      // above the package list (Ctrl+F; Esc clears it)
    PackageFilter* filter_ = nullptr;
    LibraryWatch* watch_ = nullptr;

    QLabel* InstalledInLabel = nullptr;  // in the details: the mods the package's unit is installed into

    void BuildLibraryTools();
    // The list's marks and the details' line of where packages are installed, from the history as it is now.
    // Every row's mark and the details' line, after what may change the history (a scan, an install, a restore, the
    // history window); a selection needs only its own line.
    void UpdateInstalledMarks();
    void ShowWhereSelectedIsInstalled(const InstalledPackages& installed);
};

extern TForm1* Form1;

}  // namespace morvex
