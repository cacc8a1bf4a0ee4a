// How fast an install goes: InsertUnit into a mod whose name file is 3 MB, unit list 2 MB and model file 1 MB, of a
// unit with a 30 MB model and four factions' textures and cards, against plain reads, writes and copies of the same
// bytes in the same run: the unit list read for the duplicate check, the unit list and the name file copied into the
// Backup folder, each of the three text files read and written again with what the install adds, and the model,
// textures and cards copied. The mod is put back as it was before each run, outside the timing.
// Prints install / plain at the end, and install / plain with each written file put on the disk (fsync), since the
// install makes every file it replaces durable before it renames it into place.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFixtures.h"
#include "BenchMain.h"
#include "install/InsertUnit.h"
#include "platform/FileStream.h"
#include "platform/posix/Descriptor.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using morvex::bench::Card;
using morvex::bench::Filled;

constexpr std::size_t kMiB = 1024 * 1024;
const std::vector<std::string> kFactions = {"romans_julii", "romans_brutii", "romans_scipii", "romans_senate"};

struct Fixture {
    fs::path mod;
    fs::path program;
    std::string unitList, nameFile, modelFile;  // the mod's three text files as they are before each run
    std::uint64_t bytes = 0;                    // what an install reads and writes, roughly
    morvex::InstallRequest request;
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

void WriteFixture(const fs::path& mod, const fs::path& program) {
    g.mod = mod;
    g.program = program;
    g.unitList = TextOfLines("stat_cost        1, 390, 160, 60, 70, ", 2 * kMiB);
    g.nameFile = Utf16Of(TextOfLines("{unit_name}A display name of a unit ", 3 * kMiB / 2));
    g.modelFile = TextOfLines("model_flexi\t\t\tdata/models_unit/unit_high.cas, ", kMiB);

    fs::create_directories(program / "temp");
    fs::create_directories(program / "Backup");
    const auto put = [](const fs::path& path, const morvex::test::Bytes& bytes) {
        morvex::test::WriteBytes(path.string(), std::string(bytes.begin(), bytes.end()));
    };
    put(program / "temp" / "UNIT_HIGH.cas", Filled(30 * kMiB, 1));
    g.bytes = 30 * kMiB;
    for (std::size_t i = 0; i < kFactions.size(); ++i) {
        const auto k = std::to_string(i);
        put(program / "temp" / ("UNIT_TEXTURE_" + kFactions[i] + ".TGA.DDS"), Filled(4 * kMiB, 10 + i));
        put(program / "temp" / ("#UNIT_" + k + ".TGA"), Card(48, 64, static_cast<int>(i)));
        put(program / "temp" / ("UNIT_INFO_" + k + ".TGA"), Card(160, 210, static_cast<int>(i)));
        g.bytes += 4 * kMiB;
    }
    g.bytes += 3 * g.unitList.size() + 3 * g.nameFile.size() + 2 * g.modelFile.size();

    morvex::InstallRequest& r = g.request;
    r.modFolder = mod.string();
    r.exeFolder = program.string();
    r.unitEntryLines = {"type             bench_unit", "dictionary       bench_unit      ; Bench",
                        "category         infantry", "soldier          bench_unit, 40, 0, 1",
                        "ownership        romans_julii, romans_brutii, romans_scipii, romans_senate"};
    r.unitNameLines = {"{bench_unit}Bench", "{bench_unit_descr}A unit to time the install with",
                       "{bench_unit_descr_short}Timed"};
    r.modelEntryLines = {"indiv_range\t\t\t40", "model_sprite\t\t\t60.0, data/sprites/bench_sprite.spr",
                         "model_tri\t\t\t400, 0.5f, 0.5f, 0.5f"};
    r.modelName = "bench_unit";
    r.skeletonName = "fs_swordsman";
    r.factions = kFactions;
    r.pathMode = morvex::PathMode::SwitchModFolder;
    r.switchModFolder = "BenchMod";
}

// The mod as it was before any install: its three files, and no copies.
void PutModBack() {
    fs::remove_all(g.mod);
    fs::create_directories(g.mod / "data" / "text");
    morvex::test::WriteBytes((g.mod / "data" / "export_descr_unit.txt").string(), g.unitList);
    morvex::test::WriteBytes((g.mod / "data" / "text" / "export_units.txt").string(), g.nameFile);
    morvex::test::WriteBytes((g.mod / "data" / "descr_model_battle.txt").string(), g.modelFile);
    fs::remove_all(g.program / "Backup");
    fs::create_directories(g.program / "Backup");
}

void BM_InsertUnit(benchmark::State& state) {
    morvex::InstallSink sink;
    for (auto _ : state) {
        state.PauseTiming();
        PutModBack();
        state.ResumeTiming();
        if (morvex::InsertUnit(g.request, sink) != morvex::InstallOutcome::Installed) {
            state.SkipWithError("the install did not go through");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g.bytes));
}

// The plain operations: a file read whole, written whole, copied through one 1 MiB buffer. With flush, each file
// written is put on the disk before it is closed, as the install does with every file it replaces.
std::string ReadAll(const fs::path& path) {
    morvex::FileReadStream in(path.string());
    std::string bytes(static_cast<std::size_t>(in.Size()), '\0');
    in.ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

class PlainWriter {
public:
    PlainWriter(const fs::path& path, bool flush)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)), flush_(flush) {
        if (fd_ < 0) throw std::runtime_error("cannot create " + path.string());
    }
    ~PlainWriter() {
        if (flush_) ::fsync(fd_);
        ::close(fd_);
    }
    void Write(const char* bytes, std::size_t count) {
        if (!morvex::posix::WriteAll(fd_, bytes, count)) throw std::runtime_error("cannot write");
    }

private:
    int fd_;
    bool flush_;
};

void WriteAll(const fs::path& path, const std::string& bytes, bool flush) {
    PlainWriter(path, flush).Write(bytes.data(), bytes.size());
}
void Copy(const fs::path& from, const fs::path& to, std::vector<char>& buffer, bool flush) {
    morvex::FileReadStream in(from.string());
    PlainWriter out(to, flush);
    while (const std::size_t got = in.Read(buffer.data(), buffer.size())) out.Write(buffer.data(), got);
}

void PlainReadsWritesCopies(benchmark::State& state, bool flush) {
    std::vector<char> buffer(kMiB);
    const fs::path data = g.mod / "data";
    const fs::path temp = g.program / "temp";
    const fs::path backup = g.program / "Backup";
    const fs::path importer = data / "models_unit" / "Morvex_importer";
    for (auto _ : state) {
        state.PauseTiming();
        PutModBack();
        state.ResumeTiming();
        const fs::path unitList = data / "export_descr_unit.txt";
        const fs::path names = data / "text" / "export_units.txt";
        const fs::path models = data / "descr_model_battle.txt";
        benchmark::DoNotOptimize(ReadAll(unitList));
        WriteAll(backup / "backup.info", "Backup info File. Morvex Unit Browser\r\n01.01.2026\r\n", false);
        Copy(unitList, backup / "export_descr_unit.txt", buffer, flush);
        WriteAll(unitList, ReadAll(unitList) + std::string(400, 'u'), flush);
        Copy(names, backup / "export_units.txt", buffer, flush);
        WriteAll(names, ReadAll(names) + std::string(200, 'n'), flush);
        fs::create_directories(importer / "Textures");
        Copy(temp / "UNIT_HIGH.cas", importer / "bench_unit.CAS", buffer, flush);
        for (std::size_t i = 0; i < kFactions.size(); ++i) {
            const std::string& f = kFactions[i];
            const auto k = std::to_string(i);
            Copy(temp / ("UNIT_TEXTURE_" + f + ".TGA.DDS"),
                 importer / "Textures" / ("TEX_bench_unit_" + f + ".TGA.DDS"), buffer, flush);
            fs::create_directories(data / "UI" / "units" / f);
            fs::create_directories(data / "UI" / "unit_info" / f);
            Copy(temp / ("#UNIT_" + k + ".TGA"), data / "UI" / "units" / f / "#bench_unit.TGA", buffer, flush);
            Copy(temp / ("UNIT_INFO_" + k + ".TGA"), data / "UI" / "unit_info" / f / "bench_unit_INFO.TGA", buffer,
                 flush);
        }
        WriteAll(models, ReadAll(models) + std::string(800, 'm'), flush);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g.bytes));
}

void BM_PlainReadsWritesCopies(benchmark::State& state) {
    PlainReadsWritesCopies(state, false);
}
void BM_PlainWithEachFileOnTheDisk(benchmark::State& state) {
    PlainReadsWritesCopies(state, true);
}

// Waiting for the disk varies with what else the machine does: the median of interleaved repetitions of each.
using morvex::bench::kRepetitions;
BENCHMARK(BM_InsertUnit)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainReadsWritesCopies)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainWithEachFileOnTheDisk)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv)) return 1;

    morvex::test::TempDir dir;
    WriteFixture(dir.Path() / "mod", dir.Path() / "program");

    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter)) return 1;

    reporter.PrintRatio(
        "install of a unit with a " + morvex::bench::MegabytesText(30 * kMiB) +
            " model: InsertUnit / plain reads, writes and copies",
        "BM_InsertUnit", "BM_PlainReadsWritesCopies",
        "for reference only: the plain side puts nothing on the disk, the install every file it writes");
    reporter.PrintRatio("the same, against the plain operations with each written file put on the disk",
                        "BM_InsertUnit", "BM_PlainWithEachFileOnTheDisk",
                        "goal: at most 1.2x; the install puts every file it replaces on the disk before the rename");
    return 0;
}
