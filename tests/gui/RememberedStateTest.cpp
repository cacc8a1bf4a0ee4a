// What the program remembers of how it was left, in its own settings file beside options.ini: the main window's size
// and place, its splits and column widths, the settings list's columns and the history window's size. A file that is
// missing, broken or unreadable gives the start layout and no box.

#include <QDialog>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include "Controls.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit2.h"
#include "gui/app/Unit5.h"
#include "support/FileBytes.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

class RememberedStateTest : public ProgramWindows {
protected:
    std::string SettingsPath() const { return (Program() / "MorvexUnitBrowser.ini").string(); }

    // Opens the history window; the answer runs in it.
    static void OpenHistory(const std::function<void(QDialog&)>& answer) {
        ModalHook hook(answer);
        Control<QToolButton>(*Form1, "SpeedButton6")->click();
    }
};

TEST_F(RememberedStateTest, TheWindowsComeBackAsTheyWereLeftAfterARestart) {
    WriteOptions(Library(), {{"a", "A"}});
    Start();
    Form1->setGeometry(40, 50, 700, 500);
    Control<QSplitter>(*Form1, "Splitter1")->setSizes({300, 394});
    Control<QTreeWidget>(*Form1, "LV1")->setColumnWidth(0, 330);
    Control<QTreeWidget>(*Form2, "ListView1")->setColumnWidth(0, 210);
    OpenHistory([](QDialog& history) {
        history.resize(760, 300);
        Control<QTreeWidget>(history, "ListView1")->setColumnWidth(5, 140);
    });

    Restart();
    EXPECT_TRUE(fs::is_regular_file(SettingsPath()));
    EXPECT_EQ(Form1->geometry(), QRect(40, 50, 700, 500));
    EXPECT_EQ(Control<QSplitter>(*Form1, "Splitter1")->sizes().value(0), 300);
    EXPECT_EQ(Control<QTreeWidget>(*Form1, "LV1")->columnWidth(0), 330);
    EXPECT_EQ(Control<QTreeWidget>(*Form2, "ListView1")->columnWidth(0), 210);
    QSize historySize;
    int modColumn = 0;
    OpenHistory([&](QDialog& history) {
        historySize = history.size();
        modColumn = Control<QTreeWidget>(history, "ListView1")->columnWidth(5);
    });
    EXPECT_EQ(historySize, QSize(760, 300));
    EXPECT_EQ(modColumn, 140);
}

TEST_F(RememberedStateTest, ABrokenOrUnreadableFileGivesTheStartLayoutAndNoBox) {
    WriteOptions(Library(), {});
    // The start layout: the start size as far as the test's screen holds it.
    Start();
    const QSize startSize = Form1->size();
    DestroyWindows();
    fs::remove_all(SettingsPath());
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } files[] = {
        {"broken values",
         [](const std::string& path) {
             WriteBytes(path, "[Form1]\r\nGeometry=nonsense\r\nSplitter1=@ByteArray(x)\r\n");
         }},
        {"not a settings file", [](const std::string& path) { WriteBytes(path, std::string("\x00\xff[[=\x1a", 6)); }},
        {"a folder", [](const std::string& path) { fs::create_directories(path); }},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        fs::remove_all(SettingsPath());
        file.make(SettingsPath());
        Start();
        EXPECT_EQ(Form1->size(), startSize);
        EXPECT_EQ(Control<QTreeWidget>(*Form1, "LV1")->columnWidth(0), 250);
        EXPECT_TRUE(BoxTexts().empty());
        DestroyWindows();
    }
}

}  // namespace
}  // namespace morvex::test
