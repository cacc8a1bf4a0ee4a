// How fast `morvex list` lists a library: the real program, run on a folder of 3000 packages (each with a card set of
// real 160 x 210 and 48 x 64 TGA cards, a 32 MB model and two 4 MB textures kept as holes, so the folder costs little
// disk), against the plain reads of the same packages' front bytes (up to the end of their first card set, which is
// what the main window's list reads) through the same kind of 4096-byte blocks. The program's own start and its
// printing of the table are in its time, and its CPU time is the program's own. Prints list / plain at the end.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchFixtures.h"
#include "BenchMain.h"
#include "support/CliProgram.h"
#include "platform/FileStream.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"

namespace {

using morvex::bench::Card;
using morvex::test::PackageWriter;

constexpr int kPackages = 3000;

struct Library {
    std::string folder;
    std::vector<std::string> names;
    std::vector<std::uint64_t> frontSizes;  // bytes up to the end of each package's first card set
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

std::uint64_t WritePackage(const std::string& path, int seed) {
    PackageWriter w;
    w.String("MorvexPAKx0.1").String("header");
    for (int i = 0; i < 5; ++i) w.Integer(i);
    w.Integer(2).Integer(10).Integer(20).Integer(30);
    for (const char* text : {"Unit", "Mod", "Unit author", "Pack author", "1.0", "A comment", "", "", "", ""})
        w.String(text);
    for (int i = 0; i < 5; ++i) w.Integer(0);
    w.Integer(2).String("romans_julii").Blob(Card(160, 210, seed)).Blob(Card(48, 64, seed + 1));
    const std::uint64_t front = w.Size();
    w.String("gauls").Blob(Card(160, 210, seed + 2)).Blob(Card(48, 64, seed + 3));
    w.ZeroBlob(32 * 1024 * 1024).Integer(2);
    for (const char* faction : {"romans_julii", "gauls"}) w.String(faction).ZeroBlob(4 * 1024 * 1024);
    w.String("unit").String("fs_spearman").Boolean(true);
    w.Lines({"type unit"}).Lines({"type Unit"}).Lines({"{unit}Unit"});
    w.Save(path);
    return front;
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
    for (int i = 0; i < kPackages; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "unit%04d.morvex", i);
        g_library.names.push_back(name);
        g_library.frontSizes.push_back(WritePackage(library.File(name), i));
    }
    g_library.folder = library.Text();
    g_library.program = &program;
    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter, library.Text())) return 1;
    if (reporter.Seconds("BM_MorvexList") > 0) reporter.SetCpuSeconds("BM_MorvexList", g_library.programCpuSeconds);

    reporter.PrintRatio(std::to_string(kPackages) + " packages: morvex list / plain reads of their front bytes",
                        "BM_MorvexList", "BM_PlainFrontReads", "goal: at most 1.5x");
    return 0;
}
