// How fast `morvex list` lists a library: the real program, run on a folder of 3000 packages (each with a card set of
// real 160 x 210 and 48 x 64 TGA cards, a 32 MB model and two 4 MB textures kept as holes, so the folder costs little
// disk), against the plain reads of the same packages' front bytes (up to the end of their first card set, which is
// what the main window's list reads) through the same kind of 4096-byte blocks. The program's own start and its
// printing of the table are in its time, and its CPU time is the program's own. Prints list / plain at the end.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "BenchFixtures.h"
#include "BenchMain.h"
#include "support/CliProgram.h"
#include "platform/FileStream.h"
#include "support/TempDir.h"

namespace {

constexpr int kPackages = 3000;

struct Library : morvex::bench::ListedLibrary {
    std::string folder;
    const morvex::test::CliProgram* program = nullptr;
    double programCpuSeconds = 0;  // per run of the program, as the last measurement found
};
Library g_library;

// The CPU time of the finished child processes so far.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_MorvexList(benchmark::State& state) {
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state) {
        const morvex::test::CliResult result = g_library.program->Run({"list", g_library.folder});
        if (result.status != 0) state.SkipWithError(("morvex list failed: " + result.err).c_str());
        benchmark::DoNotOptimize(result.out.data());
    }
    g_library.programCpuSeconds = (ChildrenCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kPackages);
}

void BM_PlainFrontReads(benchmark::State& state) {
    std::vector<std::uint8_t> block(4096);
    for (auto _ : state) {
        for (std::size_t i = 0; i < g_library.names.size(); ++i) {
            morvex::FileReadStream stream(g_library.names[i], morvex::FileReadStream::Sharing::Exclusive);
            benchmark::DoNotOptimize(stream.Size());
            std::uint64_t left = g_library.frontSizes[i];
            while (left > 0) {
                const std::size_t got = stream.Read(block.data(), block.size());
                benchmark::DoNotOptimize(block.data());
                left -= got < left ? got : left;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kPackages);
}

BENCHMARK(BM_MorvexList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFrontReads)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv)) return 1;

    morvex::test::TempDir library;
    morvex::test::TempDir programs;
    const morvex::test::CliProgram program(programs.Path() / "program");
    static_cast<morvex::bench::ListedLibrary&>(g_library) =
        morvex::bench::WriteListedLibrary(library.Text(), kPackages);
    g_library.folder = library.Text();
    g_library.program = &program;
    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter, library.Text())) return 1;
    if (reporter.Seconds("BM_MorvexList") > 0) reporter.SetCpuSeconds("BM_MorvexList", g_library.programCpuSeconds);

    reporter.PrintRatio(std::to_string(kPackages) + " packages: morvex list / plain reads of their front bytes",
                        "BM_MorvexList", "BM_PlainFrontReads", "goal: at most 1.5x");
    return 0;
}
