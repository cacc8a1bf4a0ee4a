// How fast PackageReader reads a whole 100 MB package (every field, every blob a piece at a time) compared with a
// plain loop of 4096-byte reads of the same file, the least any reader must do, and with 1 MiB reads, which make
// fewer system calls. Prints reader / plain at the end.
//
// The blobs are taken as the program takes its big ones, in pieces through the reader's one buffer on their way to
// their files, so both sides bring the same bytes into one reused buffer of 1 MiB. Reading a 32 MB model whole into
// memory, which the program never does, would time fresh memory being faulted in and filled rather than reading.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchFixtures.h"
#include "BenchMain.h"
#include "package/PackageReader.h"
#include "platform/FileStream.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"

namespace {

using morvex::bench::Filled;

std::string g_path;
std::uint64_t g_size = 0;

// Four card sets, a model and six textures: about 100 MB, nearly all of it blobs, as real packages are.
void WritePackage(const std::string& path) {
    constexpr std::size_t kMiB = 1024 * 1024;
    morvex::test::PackageContent content;
    content.cardSets.clear();
    for (unsigned k = 0; k < 4; ++k) {
        content.cardSets.push_back({"faction_" + std::to_string(k), Filled(2 * kMiB, k), Filled(64 * 1024, k + 10)});
    }
    content.modelData = Filled(31 * kMiB + 768 * 1024, 20);
    content.textures.clear();
    for (unsigned k = 0; k < 6; ++k)
        content.textures.push_back({"faction_" + std::to_string(k), Filled(10 * kMiB, k + 30)});
    for (int i = 0; i < 200; ++i) content.unitEntryLines.push_back("attribute line " + std::to_string(i));
    const morvex::test::Package package(content);
    package.Save(path);
    g_size = package.Size();
}

// The whole layout, each value read and dropped; blobs pass through the reader's piece buffer.
std::uint64_t ReadPackage(const std::string& path) {
    morvex::PackageReader reader(path);
    std::uint64_t blobBytes = 0;
    const morvex::PackageReader::PieceTaker take = [&](const std::uint8_t* piece, std::size_t size) {
        benchmark::DoNotOptimize(piece);
        blobBytes += size;
    };
    auto blob = [&] { reader.ReadBlobInPieces(take); };
    auto lines = [&] {
        for (std::int32_t i = 0, count = reader.ReadInteger(); i < count; ++i)
            benchmark::DoNotOptimize(reader.ReadString());
    };
    reader.ReadString();
    reader.ReadString();
    for (int i = 0; i < 5; ++i) reader.ReadInteger();
    for (std::int32_t i = 0, high = reader.ReadInteger(); i <= high; ++i) reader.ReadInteger();
    for (int i = 0; i < 10; ++i) benchmark::DoNotOptimize(reader.ReadString());
    for (int i = 0; i < 5; ++i) reader.ReadInteger();
    for (std::int32_t k = 0, sets = reader.ReadInteger(); k < sets; ++k) {
        reader.ReadString();
        blob();
        blob();
    }
    blob();
    for (std::int32_t k = 0, textures = reader.ReadInteger(); k < textures; ++k) {
        benchmark::DoNotOptimize(reader.ReadString());
        blob();
    }
    reader.ReadString();
    reader.ReadString();
    reader.ReadBoolean();
    lines();
    lines();
    lines();
    reader.Close();
    return blobBytes;
}

void BM_PackageReader(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadPackage(g_path));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_size));
}

// Plain reads of blockSize bytes from the start of the file to its end.
void PlainReads(benchmark::State& state, std::size_t blockSize) {
    std::vector<std::uint8_t> block(blockSize);
    for (auto _ : state) {
        morvex::FileReadStream stream(g_path, morvex::FileReadStream::Sharing::Exclusive);
        std::uint64_t total = 0;
        for (std::size_t got; (got = stream.Read(block.data(), block.size())) > 0;) {
            benchmark::DoNotOptimize(block.data());
            total += got;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_size));
}

void BM_PlainBlockReads(benchmark::State& state) {
    PlainReads(state, 4096);
}
// Large reads cost fewer system calls; the reader reads long blob runs this way too.
void BM_PlainMegabyteReads(benchmark::State& state) {
    PlainReads(state, 1024 * 1024);
}

using morvex::bench::kRepetitions;
BENCHMARK(BM_PackageReader)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainBlockReads)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainMegabyteReads)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv, morvex::bench::RepetitionOrder::Interleaved)) return 1;

    morvex::test::TempDir dir;
    g_path = dir.File("bench.morvex");
    WritePackage(g_path);

    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter)) return 1;

    const std::string package = "package of " + morvex::bench::MegabytesText(g_size);
    reporter.PrintRatio(package + ": PackageReader / plain 4096-byte reads", "BM_PackageReader", "BM_PlainBlockReads",
                        "goal: at most 1.2x");
    reporter.PrintRatio(package + ": PackageReader / plain 1 MiB reads", "BM_PackageReader", "BM_PlainMegabyteReads",
                        "goal: at most 1.1x");
    return 0;
}
