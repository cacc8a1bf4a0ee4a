#include "ProgramWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdlib>

#include "gui/app/Unit1.h"
#include "imaging/Picture.h"
#include "platform/CodePage.h"

namespace morvex::test {

namespace fs = std::filesystem;

namespace {

// The decoders stay registered for the whole test program, as they do for the whole run of the program.
void RegisterPictureLoadersOnce() {
    static const PictureLoaders loaders;
}

}  // namespace

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked again after the loop, so a condition met during the last pass still counts; it must
    // therefore bear repeated calls.
    return condition();
}

ProgramWindows::ProgramWindows() : savedCurrentFolder_(fs::current_path()) {
    RegisterPictureLoadersOnce();
    fs::create_directories(Program() / "temp");
    fs::create_directories(Desktop());
    if (const char* home = std::getenv("HOME")) savedHome_ = home;
    qputenv("HOME", QByteArray::fromStdString((dir.Path() / "home").string()));
#ifdef _WIN32
    // The marks of unfinished changes go to the test's home on Windows too, where they are kept in the local
    // application data folder: a test that ends with a journal kept on purpose leaves none behind.
    if (const char* state = std::getenv("LOCALAPPDATA")) savedStateFolder_ = state;
    qputenv("LOCALAPPDATA", QByteArray::fromStdString((dir.Path() / "home").string()));
#endif
    boxes = std::make_unique<MessageBoxRecorder>();
    modals = std::make_unique<ModalHook>();
}

ProgramWindows::~ProgramWindows() {
    if (started_) DestroyWindows();
    modals.reset();
    boxes.reset();
    qputenv("HOME", QByteArray::fromStdString(savedHome_));
#ifdef _WIN32
    qputenv("LOCALAPPDATA", QByteArray::fromStdString(savedStateFolder_));
#endif
    fs::current_path(savedCurrentFolder_);
}

void ProgramWindows::Start(const QStringList& arguments) {
    CreateWindows((Program() / "MorvexUnitBrowser").string());
    OpenFromCommandLine(arguments);
    started_ = true;
    Form1->show();
    // On a real screen the window is painted only once the system has put it there (about 2 s under Wine).
    EXPECT_TRUE(WaitFor([] { return Form1->windowHandle() != nullptr && Form1->windowHandle()->isExposed(); }, 10000))
        << "the main window was never shown";
    EXPECT_TRUE(WaitFor([] { return !Form1->Timer1.isActive(); })) << "the start-up step did not run";
}

void ProgramWindows::Restart() {
    DestroyWindows();
    // Cleared until Start has created new windows; if creation throws, the destructor does not
    // destroy the old ones twice.
    started_ = false;
    Start();
}

std::string ProgramWindows::Library() const {
    const fs::path library = dir.Path() / "library";
    fs::create_directories(library);
    return library.string();
}

void ProgramWindows::WriteOptions(const std::string& library, const std::vector<ModEntry>& mods) const {
    WriteOptionsFile(OptionsPath(), library, mods);
}

void ProgramWindows::SavePackage(const fs::path& path, const PackageContent& content) {
    Package(content).Save(path);
}

PackageContent ProgramWindows::NoCards() {
    PackageContent content;
    content.cardSets.clear();
    return content;
}

std::vector<std::string> ProgramWindows::BoxTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRecord& box : boxes->Boxes()) texts.push_back(std::string(box.text));
    return texts;
}

}  // namespace morvex::test
