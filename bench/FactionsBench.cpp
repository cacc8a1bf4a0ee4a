// How the install's time grows with the unit's faction count: InsertUnit of a unit with 1,000 factions (the most a
// package may list) against one with 10, into a mod that has nothing of either, each timed per faction. Every faction
// brings the same work (a texture and two cards copied, two folders made), so the time per faction should not grow
// with their number: a step that looked through a folder for each file written into it would make it grow with the
// square. Prints the time per faction at 1,000 / at 10.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "install/InsertUnit.h"
#include "support/InstallFixture.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

fs::path g_root;

std::vector<std::string> Factions(int count) {
    std::vector<std::string> factions;
    for (int i = 0; i < count; ++i) factions.push_back("faction_" + std::to_string(i));
    return factions;
}

void InstallPerFaction(benchmark::State& state, int count) {
    const std::vector<std::string> factions = Factions(count);
    const fs::path program = g_root / ("program" + std::to_string(count));
    const morvex::test::ProgramFolder folder(program, factions);
    for (auto _ : state) {
        const fs::path modPath = g_root / ("mod" + std::to_string(count));
        fs::remove_all(modPath);
        fs::remove_all(program / "Backup");
        fs::create_directories(program / "Backup");
        const morvex::test::ModFolder mod(modPath);
        morvex::test::RecordingInstallSink sink;
        const morvex::InstallRequest request = morvex::test::UnitRequest(mod.Text(), folder.Text(), factions);
        const auto start = std::chrono::steady_clock::now();
        if (morvex::InsertUnit(request, sink) != morvex::InstallOutcome::Installed) {
            state.SkipWithError("the install did not run");
            return;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / count);
    }
}

void BM_InstallTenFactions(benchmark::State& state) {
    InstallPerFaction(state, 10);
}
void BM_InstallThousandFactions(benchmark::State& state) {
    InstallPerFaction(state, 1000);
}

BENCHMARK(BM_InstallTenFactions)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InstallThousandFactions)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv, morvex::bench::RepetitionOrder::Interleaved)) return 1;
    morvex::test::TempDir dir;
    g_root = dir.Path();
    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter)) return 1;
    // The wall time is per faction already (the manual time); the CPU clock saw whole installs.
    for (const auto& [name, count] :
         {std::pair{"BM_InstallTenFactions", 10}, std::pair{"BM_InstallThousandFactions", 1000}})
        reporter.SetCpuSeconds(name, reporter.CpuSeconds(name) / count);
    reporter.PrintRatio("install time per faction: 1,000 factions / 10 factions", "BM_InstallThousandFactions",
                        "BM_InstallTenFactions", "goal: at most 1.5x");
    return 0;
}
