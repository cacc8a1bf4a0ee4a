// How fast the package list is built: AddPackageToList over a folder of 1000 packages, each with one card set of
// real 48 x 64 TGA cards and a 64 MB model behind it (kept as a hole, so the folder costs no disk), against the
// plain work the list cannot do without: reading each package's bytes up to the end of its first card set in
// 4096-byte blocks and writing the two work files. Prints scan / plain at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchFixtures.h"
#include "BenchMain.h"
#include "imaging/Bitmap.h"
#include "imaging/Picture.h"
#include "imaging/TGA.h"
#include "package/LibraryScan.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"

namespace {

using morvex::bench::Card;
using morvex::test::PackageBytes;

constexpr int kPackages = 1000;
constexpr std::int32_t kModelSize = 64 * 1024 * 1024;

struct Library {
    std::vector<std::string> names;
    std::vector<std::uint64_t> frontSizes;  // bytes up to the end of each package's first card set
    std::string exeFolder;
};
Library g_library;

// The layout value by value, so that the model can be a hole while the cards are real.
std::uint64_t WritePackage(const std::string& path, int seed) {
    PackageBytes w;
    morvex::bench::WritePackageFront(w);
    w.Integer(1).String("romans_julii").Blob(Card(160, 210, seed)).Blob(Card(48, 64, seed + 1));
    const std::uint64_t front = w.Size();
    w.ZeroBlob(kModelSize).Integer(1).String("romans_julii").ZeroBlob(4 * 1024 * 1024);
    w.String("unit").String("fs_spearman").Boolean(true);
    w.Lines({"type unit"}).Lines({"type Unit"}).Lines({"{unit}Unit"});
    w.Save(path);
    return front;
}

void BM_LibraryScan(benchmark::State& state) {
    morvex::bench::DiscardingList sink;
    for (auto _ : state) {
        for (const std::string& name : g_library.names) morvex::AddPackageToList(name, g_library.exeFolder, sink);
    }
    state.SetItemsProcessed(state.iterations() * kPackages);
}

// What no scan can skip: the front of every package read through the same kind of 4096-byte blocks, and the card
// bytes written to the two work files.
void BM_PlainFrontReads(benchmark::State& state) {
    std::vector<std::uint8_t> block(4096);
    const std::vector<std::uint8_t> card(9234, 0x5A);  // the size of a 48 x 64 card of 24 bits
    const std::string cardFile = g_library.exeFolder + "\\temp_stream.tga";
    const std::string iconFile = g_library.exeFolder + "\\temp_0x237.bmp";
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
            morvex::WriteWholeFile(cardFile, card.data(), card.size());
            morvex::WriteWholeFile(iconFile, card.data(), card.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * kPackages);
}

BENCHMARK(BM_LibraryScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFrontReads)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv)) return 1;

    const morvex::PictureRegistration tga = morvex::RegisterTGAPicture();
    morvex::test::TempDir library;
    morvex::test::TempDir program;
    for (int i = 0; i < kPackages; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "unit%04d.morvex", i);
        g_library.names.push_back(name);
        g_library.frontSizes.push_back(WritePackage(library.File(name), i));
    }
    g_library.exeFolder = program.Text();
    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter, library.Text())) return 1;

    // The work files are replaced for every package, so the wall time also holds the file system's writeback.
    reporter.PrintRatio(
        std::to_string(kPackages) + " packages: AddPackageToList / plain front reads and work-file writes",
        "BM_LibraryScan", "BM_PlainFrontReads", "goal: at most 1.5x");
    return 0;
}
