#pragma once
// The main window: the toolbar, the folder views with the package list, the details pages and the status bar.
// Its handlers carry the names of the controls and events that raise them.

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <memory>
#include <string>

namespace Ui {
class TForm1;
}

namespace morvex {

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // executablePath is the running program's full path, from which FormCreate takes ExeFolder.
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
    void FileLChange();
    void LV1Click();
    void LV1SelectItem();

    // Moves the folder views to path; an empty path, the folder already shown or one that cannot be entered
    // change nothing, silently.
    void NavigateFolderViews(const std::string& path);
    // Moves them to LibraryFolder; one that is not set or not found is told in the status bar and by the library
    // button, and the views stay where the user can choose another.
    void GoToLibraryFolder();

    std::unique_ptr<Ui::TForm1> ui;
    QTimer Timer1;
    QList<QPixmap> ImageList1;  // the package icons, 48 x 64

protected:
    void paintEvent(QPaintEvent* event) override;
    // Refused while an install runs: the program would go on without a window until the install ended.
    void closeEvent(QCloseEvent* event) override;
    // A new palette (the system's dark mode switched on or off) brings caption colours that read on it.
    void changeEvent(QEvent* event) override;
    // Enter on a package row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLook();
    void ConnectHandlers();

    std::string executablePath_;
    QString libraryButtonTip_;
    bool fileListRead_ = false;
    bool packageShownWhole_ = false;  // the details of the selected package were read to the package's end
    std::string tempMark_;            // the temp folder's mark from that package's extraction
};

extern TForm1* Form1;

}  // namespace morvex
