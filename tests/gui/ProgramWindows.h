#pragma once
// The program's four windows as a test starts them: the program lives in a fresh folder of its own (with "temp"
// beside it), the user's home and desktop are fresh folders too, every message box is recorded and every modal
// window is answered by the test's hook (or closed at once).
//
//   TEST_F(ProgramWindowsTest, Something) {
//       WriteOptions(Library(), {});
//       Start();                                   // creation, then the start-up step with its About box
//       EXPECT_EQ(Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount(), 0);  // Controls.h
//   }

#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/app/Startup.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/ModalDialog.h"
#include "settings/OptionsFile.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"

namespace morvex::test {

class ProgramWindows : public ::testing::Test {
protected:
    ProgramWindows();
    ~ProgramWindows() override;

    // Creates the windows and runs the event loop until the start-up step has run; arguments are the program's
    // command line, its own path first.
    void Start(const QStringList& arguments = {});
    // Ends the program and starts it again in the same folder.
    void Restart();

    std::filesystem::path Program() const { return dir.Path() / "program"; }
    std::filesystem::path Desktop() const { return dir.Path() / "home" / "Desktop"; }
    // A folder that the tests fill with packages; made on first use.
    std::string Library() const;
    std::string OptionsPath() const { return (Program() / "options.ini").string(); }
    void WriteOptions(const std::string& library, const std::vector<ModEntry>& mods) const;

    // A valid package without card sets, or the one given.
    static void SavePackage(const std::filesystem::path& path, const PackageContent& content = NoCards());
    static PackageContent NoCards();

    // The texts of the boxes recorded so far, in order, as UTF-8.
    std::vector<std::string> BoxTexts() const;

    TempDir dir;
    std::unique_ptr<MessageBoxRecorder> boxes;
    std::unique_ptr<ModalHook> modals;

private:
    std::string savedHome_;
    std::string savedStateFolder_;  // Windows: the local application data folder
    std::filesystem::path savedCurrentFolder_;
    bool started_ = false;
};

// The suite of the tests that need the windows and nothing more.
using ProgramWindowsTest = ProgramWindows;

// Runs the event loop until the condition holds or the time has passed; returns the condition.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 2000);

}  // namespace morvex::test
