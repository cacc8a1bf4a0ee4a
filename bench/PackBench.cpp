// How fast a unit is packed: PackUnit of a unit with a 30 MB model and four factions' textures and cards, out of a mod
// whose unit list is 2 MB, name file 3 MB and model file 1 MB, against plain reads and writes of the same bytes in
// the same run: the three text files read whole, and every file of the unit read and written one after the other
// into one file. The package is written through a temporary file put on the disk before it takes its place, so the
// plain work is also timed with its file put on the disk (fsync).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFixtures.h"
#include "BenchMain.h"
#include "pack/PackUnit.h"
#include "platform/FileStream.h"
#include "platform/posix/Descriptor.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using morvex::bench::Card;
using morvex::bench::Filled;

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kModelSize = 30 * kMiB;
const std::vector<std::string> kFactions = {"romans_julii", "romans_brutii", "romans_scipii", "romans_senate"};

struct Fixture {
    fs::path mod;
    fs::path output;
    std::vector<fs::path> textFiles;  // the mod's three text files
    std::vector<fs::path> unitFiles;  // in the package's order: the cards, the model, the textures
    std::uint64_t bytes = 0;          // what a pack reads and writes, roughly
};
Fixture g;

std::string TextOfLines(const std::string& line, std::size_t size) {
    std::string text;
    for (int i = 0; text.size() < size; ++i) text += line + std::to_string(i) + "\r\n";
    return text;
}

std::string Utf16Of(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    morvex::test::WriteBytes(path.string(), bytes);
}
void Put(const fs::path& path, const morvex::test::Bytes& bytes) {
    Put(path, std::string(bytes.begin(), bytes.end()));
}

// A mod that holds the unit as an install of ours leaves it, after many lines of other units.
void WriteFixture(const fs::path& root) {
    g.mod = root / "BenchMod";
    g.output = root / "bench_unit.morvex";
    const fs::path data = g.mod / "data";
    const fs::path importer = data / "models_unit" / "Morvex_importer";
    Put(data / "export_descr_unit.txt",
        TextOfLines("stat_cost        1, 390, 160, 60, 70, ", 2 * kMiB) +
            "\r\n\r\n\r\n;;; installed\r\ntype             bench_unit\r\ndictionary       bench_unit      ; Bench\r\n"
            "soldier          bench_unit, 40, 0, 1\r\n");
    Put(data / "text" / "export_units.txt",
        Utf16Of(TextOfLines("{unit_name}A display name of a unit ", 3 * kMiB / 2) +
                "{bench_unit}Bench\r\n{bench_unit_descr}A unit to time the packer with\r\n"));
    std::string model = TextOfLines("model_flexi\t\t\tdata/models_unit/unit_high.cas, ", kMiB) +
                        "type\t\t\t\tbench_unit\r\nskeleton\t\t\t\tfs_swordsman\r\n";
    for (const std::string& faction : kFactions) {
        model += "texture\t\t\t\t" + faction +
                 ", BenchMod\\data\\models_unit\\Morvex_importer\\Textures\\TEX_bench_unit_" + faction + ".TGA\r\n";
    }
    for (const char* distance : {"15", "30", "40", "max"})
        model += std::string("model_flexi\t\t\t\tBenchMod\\data\\models_unit\\Morvex_importer\\bench_unit.CAS, ") +
                 distance + "\r\n";
    Put(data / "descr_model_battle.txt", model);
    g.textFiles = {data / "export_descr_unit.txt", data / "text" / "export_units.txt", data / "descr_model_battle.txt"};

    for (std::size_t i = 0; i < kFactions.size(); ++i) {
        const fs::path info = data / "UI" / "unit_info" / kFactions[i] / "bench_unit_INFO.TGA";
        const fs::path card = data / "UI" / "units" / kFactions[i] / "#bench_unit.TGA";
        Put(info, Card(160, 210, static_cast<int>(i)));
        Put(card, Card(48, 64, static_cast<int>(i)));
        g.unitFiles.insert(g.unitFiles.end(), {info, card});
    }
    Put(importer / "bench_unit.CAS", Filled(kModelSize, 1));
    g.unitFiles.push_back(importer / "bench_unit.CAS");
    for (std::size_t i = 0; i < kFactions.size(); ++i) {
        const fs::path texture = importer / "Textures" / ("TEX_bench_unit_" + kFactions[i] + ".TGA.DDS");
        Put(texture, Filled(4 * kMiB, 10 + static_cast<unsigned>(i)));
        g.unitFiles.push_back(texture);
    }
    for (const fs::path& file : g.textFiles) g.bytes += fs::file_size(file);
    for (const fs::path& file : g.unitFiles) g.bytes += 2 * fs::file_size(file);
}

void BM_PackUnit(benchmark::State& state) {
    morvex::PackLabels labels;
    labels.sourceMod = "BenchMod";
    for (auto _ : state) morvex::PackUnit(g.mod.string(), "bench_unit", labels, g.output.string());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g.bytes));
}

// The plain work: each text file read whole; each file of the unit read through one 1 MiB buffer and written on into
// one file, which with flush is put on the disk before it is closed.
void PlainReadsAndWrites(benchmark::State& state, bool flush) {
    std::vector<char> buffer(kMiB);
    for (auto _ : state) {
        for (const fs::path& file : g.textFiles) {
            morvex::FileReadStream in(file.string());
            std::string bytes(static_cast<std::size_t>(in.Size()), '\0');
            in.ReadBuffer(bytes.data(), bytes.size());
            benchmark::DoNotOptimize(bytes);
        }
        const int fd = ::open(g.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) throw std::runtime_error("cannot create " + g.output.string());
        for (const fs::path& file : g.unitFiles) {
            morvex::FileReadStream in(file.string());
            while (const std::size_t got = in.Read(buffer.data(), buffer.size())) {
                if (!morvex::posix::WriteAll(fd, buffer.data(), got)) throw std::runtime_error("cannot write");
            }
        }
        if (flush) ::fsync(fd);
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g.bytes));
}

void BM_PlainReadsAndWrites(benchmark::State& state) {
    PlainReadsAndWrites(state, false);
}
void BM_PlainWithTheFileOnTheDisk(benchmark::State& state) {
    PlainReadsAndWrites(state, true);
}

// Waiting for the disk varies with what else the machine does: the median of interleaved repetitions of each.
using morvex::bench::kRepetitions;
BENCHMARK(BM_PackUnit)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainReadsAndWrites)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainWithTheFileOnTheDisk)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv)) return 1;

    morvex::test::TempDir dir;
    WriteFixture(dir.Path());

    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter)) return 1;

    reporter.PrintRatio("pack of a unit with a " + morvex::bench::MegabytesText(kModelSize) +
                            " model: PackUnit / plain reads and writes with the file put on the disk",
                        "BM_PackUnit", "BM_PlainWithTheFileOnTheDisk", "goal: at most 1.3x");
    reporter.PrintRatio("the same, against the plain reads and writes left in the system's cache", "BM_PackUnit",
                        "BM_PlainReadsAndWrites", "the package is put on the disk before it takes its place");
    return 0;
}
