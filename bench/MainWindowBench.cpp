// How fast the main window lists a library: the program's four windows created, shown and run to the end of their
// start-up step (the About box closed as soon as it shows), with the options naming a folder of 3000 packages (as
// the `morvex list` benchmark writes them), against the core's scan of the same folder: the file list and
// AddPackageToList for each package, into a list that keeps nothing. Runs with no display (the offscreen platform).
//
// It also prints the memory the listed library takes: the process's resident bytes with the 3000 packages listed,
// less those after a start in an empty folder, against the pixel bytes of the icons (3000 of 48 x 64 x 4 bytes).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchFixtures.h"
#include "BenchMain.h"
#include "gui/app/Startup.h"
#include "gui/app/Unit1.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/ModalDialog.h"
#include "imaging/Picture.h"
#include "package/LibraryScan.h"
#include "platform/FileList.h"
#include "platform/FileSystem.h"
#include "settings/OptionsFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPackages = 3000;
constexpr double kIconBytes = 48.0 * 64 * 4;

struct Setup {
    fs::path program;  // the folder the program runs from, with its options.ini
    std::string library;
    std::string emptyFolder;
};
Setup g;

std::string ProgramPath() {
    return (g.program / "MorvexUnitBrowser").string();
}

// Runs the event loop until the start-up step has run; false when it did not within a minute.
bool WaitForStartUp() {
    QElapsedTimer timer;
    timer.start();
    while (morvex::Form1->Timer1.isActive() && timer.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return !morvex::Form1->Timer1.isActive();
}

// The rows of the main window's package list, found by the name its window definition gives it.
int ListedRows() {
    const auto* list = morvex::Form1->findChild<QTreeWidget*>(QStringLiteral("LV1"));
    return list != nullptr ? list->topLevelItemCount() : -1;
}

// Start to a listed library; false when the start-up step never ran or listed another number of rows.
bool StartTheWindows(int rows) {
    morvex::CreateWindows(ProgramPath());
    morvex::Form1->show();
    return WaitForStartUp() && ListedRows() == rows;
}

void BM_MainWindowStart(benchmark::State& state) {
    morvex::WriteOptionsFile((g.program / "options.ini").string(), g.library, {});
    for (auto _ : state) {
        const bool listed = StartTheWindows(kPackages);
        state.PauseTiming();
        morvex::DestroyWindows();
        // What the windows left to the event loop (deferred deletes, timers' last events) is done here, not in the
        // next start's time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
        if (!listed) {
            state.SkipWithError("the main window did not list the library");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kPackages);
}

void BM_CoreScan(benchmark::State& state) {
    morvex::bench::DiscardingList sink;
    const std::string exeFolder = g.program.string();
    for (auto _ : state) {
        for (const std::string& name : morvex::ListFiles(g.library, "*.morvex"))
            morvex::AddPackageToList(name, exeFolder, sink);
    }
    state.SetItemsProcessed(state.iterations() * kPackages);
}

// Both sides alike: the library's files already in the cache from the memory probe before, the median of the
// repetitions.
using morvex::bench::kRepetitions;
BENCHMARK(BM_MainWindowStart)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_CoreScan)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

double ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The windows started in an empty folder, then the library listed in them: the growth in resident bytes.
double ListingGrowth() {
    morvex::WriteOptionsFile((g.program / "options.ini").string(), g.emptyFolder, {});
    double growth = -1;
    if (StartTheWindows(0)) {
        const double empty = ResidentBytes();
        morvex::Form1->NavigateFolderViews(g.library);
        QApplication::processEvents();
        if (ListedRows() == kPackages) growth = ResidentBytes() - empty;
    }
    morvex::DestroyWindows();
    return growth;
}

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv, morvex::bench::RepetitionOrder::Interleaved)) return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    morvex::test::TempDir dir;
    // The folder views start at the user's desktop: a fresh home keeps them off the real one.
    qputenv("HOME", QByteArray::fromStdString((dir.Path() / "home").string()));
    fs::create_directories(dir.Path() / "home" / "Desktop");
    morvex::MorvexApplication application(argc, argv);
    const morvex::PictureLoaders pictureLoaders;
    const morvex::ModalHook closeEveryModal;

    g.program = dir.Path() / "program";
    fs::create_directories(g.program / "temp");
    g.library = (dir.Path() / "library").string();
    g.emptyFolder = (dir.Path() / "empty").string();
    fs::create_directories(g.library);
    fs::create_directories(g.emptyFolder);
    morvex::bench::WriteListedLibrary(g.library, kPackages);

    const double growth = ListingGrowth();
    if (growth < 0) {
        std::fprintf(stderr, "the main window did not list the library\n");
        return 1;
    }
    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter, g.library)) return 1;

    reporter.PrintRatio(std::to_string(kPackages) + " packages: the main window's start to a listed library / " +
                            "the core's scan of the same folder",
                        "BM_MainWindowStart", "BM_CoreScan", "goal: at most 1.5x");
    const double icons = kIconBytes * kPackages;
    std::printf(
        "ratio: %d packages listed in the main window: memory above an empty start (%s) / the icons' pixel "
        "bytes (%s) = %.2fx (goal: at most 2x)\n",
        kPackages, morvex::bench::MegabytesText(static_cast<std::uint64_t>(growth)).c_str(),
        morvex::bench::MegabytesText(static_cast<std::uint64_t>(icons)).c_str(), growth / icons);
    return 0;
}
