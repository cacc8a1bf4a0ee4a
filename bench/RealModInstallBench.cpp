// How fast an install and an uninstall go in a mod of real size: a unit list of 380 KB, a model file of 563 KB and a
// UTF-16 name file of 774 KB, with the card folders of its factions there already. Two units are installed: a small
// one (a 400 KB model, two factions) and one of 37 MB (22 factions, one texture each); and the second of three
// installs of the small unit is uninstalled. Each is timed against its floor, measured in the same run: the same bytes
// the change must leave, written and put on the disk with the fewest waits for the disk a crash-safe change can have.
//   - install: the backup copies of the unit list and the name file, a journal, all put on the disk together; then the
//     unit list and model file appended in place (the journal holds their earlier sizes), the name file rewritten
//     beside itself and renamed, the unit's files created, all put on the disk together; each folder that got an entry
//     put on the disk once; the journal marked complete.
//   - uninstall: a journal; the three text files' earlier versions kept by a link in the journal's folder, their new
//     versions written beside them, the install's files moved into the journal's folder, all put on the disk together;
//     the renames, each folder once; the record's state and the journal's mark written and put on the disk.
// Both sides start from the same files, put on the disk before the timing (outside it), so that neither pays for the
// writeback of the fixture. The count of disk waits (fsync, fdatasync) of one run of each side, and the bytes it read
// and wrote, are printed with the ratios: unlike the times, they do not vary with the machine's load. The timed install
// is the one the window and `morvex install` share; the extraction of the package into the temp folder, which the
// window makes when the package is viewed, is not part of it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "DiskWaits.h"
#include "RealSizeMod.h"
#include "history/InstallRecord.h"
#include "history/Uninstall.h"
#include "install/InsertUnit.h"
#include "package/PackageDetails.h"
#include "platform/FileStream.h"
#include "platform/posix/Descriptor.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using morvex::bench::DiskWaits;
using morvex::bench::RealSizeMod;

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;
// More than the other benchmarks take: each side here is short, and the machine may be shared with other work.
constexpr int kRepetitions = 15;
// Each run puts its fixture on the disk first, which takes longer than the run: a few runs to a repetition.
constexpr int kIterations = 3;

std::vector<std::string> Factions(int count) {
    std::vector<std::string> factions = {"romans_julii", "romans_brutii"};
    const char* more[] = {"romans_scipii", "romans_senate", "macedon", "egypt",        "seleucid",
                          "carthage",      "parthia",       "pontus",  "gauls",        "germans",
                          "britons",       "armenia",       "dacia",   "greek_cities", "numidia",
                          "scythia",       "spain",         "thrace",  "slave",        "merc"};
    for (int i = 0; static_cast<int>(factions.size()) < count; ++i) factions.push_back(more[i]);
    return factions;
}

// The request for the nth unit of a shape: type and dictionary name "bench_unit<n>", model "bench_model<n>".
morvex::InstallRequest UnitRequest(const fs::path& mod, const fs::path& program,
                                   const std::vector<std::string>& factions, int n) {
    const std::string unit = "bench_unit" + std::to_string(n);
    morvex::InstallRequest r;
    r.modFolder = mod.string();
    r.exeFolder = program.string();
    std::string ownership = "ownership        ";
    for (std::size_t i = 0; i < factions.size(); ++i) ownership += (i ? ", " : "") + factions[i];
    r.unitEntryLines = {"type             " + unit,
                        "dictionary       " + unit + "      ; Bench",
                        "category         infantry",
                        "class            light",
                        "voice_type       Light_1",
                        "soldier          " + unit + ", 40, 0, 1",
                        "attributes       sea_faring, hide_forest, can_sap",
                        "formation        1, 1, 2, 2, 6, square",
                        "stat_health      1, 0",
                        "stat_primary     7, 3, pilum, 35, 2, thrown, blade, piercing, spear, 25 ,1",
                        "stat_cost        1, 390, 160, 60, 70, 390",
                        ownership};
    r.unitNameLines = {"{" + unit + "}Bench " + std::to_string(n),
                       "{" + unit + "_descr}A unit to time the install with, in a mod of the size real mods have",
                       "{" + unit + "_descr_short}Timed"};
    r.modelEntryLines = {"indiv_range\t\t\t40", "model_sprite\t\t\t60.0, data/sprites/bench_sprite.spr",
                         "model_tri\t\t\t400, 0.5f, 0.5f, 0.5f"};
    r.modelName = "bench_model" + std::to_string(n);
    r.skeletonName = "fs_swordsman";
    r.factions = factions;
    r.pathMode = morvex::PathMode::SwitchModFolder;
    r.switchModFolder = "BenchMod";
    return r;
}

// The floor's file operations, each failure thrown.
class Floor {
public:
    ~Floor() {
        for (const int fd : pending_) ::close(fd);
    }

    // A new file with these bytes, not yet on the disk.
    void Write(const fs::path& path, const std::string& bytes) {
        const int fd = Open(path, O_WRONLY | O_CREAT | O_TRUNC);
        Put(fd, bytes.data(), bytes.size());
    }
    void Copy(const fs::path& from, const fs::path& to) {
        morvex::FileReadStream in(from.string());
        const int fd = Open(to, O_WRONLY | O_CREAT | O_TRUNC);
        while (const std::size_t got = in.Read(buffer_.data(), buffer_.size())) Put(fd, buffer_.data(), got);
    }
    void Append(const fs::path& path, const std::string& bytes) {
        const int fd = Open(path, O_WRONLY | O_APPEND);
        Put(fd, bytes.data(), bytes.size());
    }
    // Every file written since the last call on the disk: the writeback of all is started before the first wait.
    void PutOnTheDisk() {
        std::vector<int> files;
        files.swap(pending_);
        for (const int fd : files) sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        bool onTheDisk = true;
        for (const int fd : files) {
            onTheDisk = ::fsync(fd) == 0 && onTheDisk;
            ::close(fd);
        }
        if (!onTheDisk) throw std::runtime_error("cannot put a file on the disk");
    }
    static void PutFolderOnTheDisk(const fs::path& folder) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) throw std::runtime_error("cannot put " + folder.string() + " on the disk");
        ::close(fd);
    }

private:
    int Open(const fs::path& path, int flags) {
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        if (fd < 0) throw std::runtime_error("cannot open " + path.string());
        pending_.push_back(fd);
        return fd;
    }
    static void Put(int fd, const char* bytes, std::size_t count) {
        if (!morvex::posix::WriteAll(fd, bytes, count)) throw std::runtime_error("cannot write");
    }

    std::vector<int> pending_;
    std::vector<char> buffer_ = std::vector<char>(kMiB);
};

std::string ReadAll(const fs::path& path) {
    morvex::FileReadStream in(path.string());
    std::string bytes(static_cast<std::size_t>(in.Size()), '\0');
    in.ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

std::string LinesText(const std::vector<std::string>& lines) {
    std::string text = "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string Utf16Of(const std::string& ascii) {
    std::string bytes;
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// One shape of install: the mod, the program folder with the unit extracted into its temp folder, the request.
struct InstallCase {
    fs::path program;
    RealSizeMod mod;
    morvex::InstallRequest request;
    std::size_t unitBytes = 0;

    void PutBack() const {
        mod.PutBack();
        fs::remove_all(program / "Backup");
        fs::create_directories(program / "Backup");
        sync();
    }
};

// What one run of each benchmark did, by name.
struct RunCounts {
    std::uint64_t waits = 0;
    morvex::bench::FileBytesMoved bytes;
};
std::map<std::string, RunCounts> g_counts;

template <typename Run, typename Reset>
void Timed(benchmark::State& state, const std::string& name, const Reset& reset, const Run& run) {
    RunCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        const std::uint64_t before = DiskWaits();
        const morvex::bench::FileBytesMoved moved = morvex::bench::BytesMoved();
        try {
            run();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        counts.waits = DiskWaits() - before;
        const morvex::bench::FileBytesMoved now = morvex::bench::BytesMoved();
        counts.bytes = {now.read - moved.read, now.written - moved.written};
    }
    g_counts[name] = counts;
    state.counters["disk_waits"] = static_cast<double>(counts.waits);
    state.counters["MB_read"] = static_cast<double>(counts.bytes.read) / (1024.0 * 1024.0);
    state.counters["MB_written"] = static_cast<double>(counts.bytes.written) / (1024.0 * 1024.0);
}

// A benchmark that puts its files back with reset, outside the timing, before each timed run.
template <typename Run, typename Reset>
void Register(const std::string& name, Reset reset, Run run) {
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) { Timed(state, name, reset, run); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kIterations)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

void Install(const InstallCase& c) {
    morvex::InstallSink sink;
    if (morvex::InsertUnit(c.request, sink) != morvex::InstallOutcome::Installed) {
        throw std::runtime_error("the install did not go through");
    }
}

void InstallFloor(const InstallCase& c) {
    const morvex::InstallRequest& r = c.request;
    const fs::path data = c.mod.Folder() / "data";
    const fs::path backup = c.program / "Backup";
    const fs::path temp = c.program / "temp";
    Floor floor;
    floor.Copy(c.mod.UnitList(), backup / "export_descr_unit.txt");
    floor.Copy(c.mod.NameFile(), backup / "export_units.txt");
    floor.Write(backup / "backup.info", "Backup info File. Morvex Unit Browser\r\n01.01.2027\r\n");
    floor.Write(backup / "journal", std::string(600, 'j'));
    floor.PutOnTheDisk();
    Floor::PutFolderOnTheDisk(backup);

    floor.Append(c.mod.UnitList(), LinesText(r.unitEntryLines));
    floor.Append(c.mod.ModelFile(), LinesText(r.modelEntryLines) + std::string(200 + 120 * r.factions.size(), 't'));
    std::string names = ReadAll(c.mod.NameFile());
    for (const std::string& line : r.unitNameLines) names += Utf16Of(line + "\r\n");
    floor.Write(c.mod.NameFile() + ".new", names);
    const fs::path importer = data / "models_unit" / "Morvex_importer";
    fs::create_directories(importer / "Textures");
    floor.Copy(temp / morvex::kModelFileName, importer / (r.modelName + ".CAS"));
    std::vector<fs::path> folders = {data / "text", data / "models_unit", importer, importer / "Textures"};
    for (std::size_t i = 0; i < r.factions.size(); ++i) {
        const std::string& f = r.factions[i];
        const int k = static_cast<int>(i);
        floor.Copy(temp / morvex::TextureFileName(f),
                   importer / "Textures" / ("TEX_" + r.modelName + "_" + f + ".TGA.DDS"));
        floor.Copy(temp / morvex::UnitCardFileName(k), data / "UI" / "units" / f / "#bench.TGA");
        floor.Copy(temp / morvex::InfoCardFileName(k), data / "UI" / "unit_info" / f / "bench_INFO.TGA");
        folders.push_back(data / "UI" / "units" / f);
        folders.push_back(data / "UI" / "unit_info" / f);
    }
    floor.PutOnTheDisk();
    fs::rename(c.mod.NameFile() + ".new", c.mod.NameFile());
    for (const fs::path& folder : folders) Floor::PutFolderOnTheDisk(folder);
    floor.Write(backup / "journal", std::string(600, 'c'));
    floor.PutOnTheDisk();
}

// The uninstall of the second of three installs of the small unit. The mod and the Backup folder as the three
// installs left them are kept aside and copied back before each run.
struct UninstallCase {
    fs::path program;
    RealSizeMod mod;
    fs::path keptMod, keptBackup;
    std::string id;  // the second install's record
    std::vector<morvex::InstallRequest> requests;

    void PutBack() const {
        fs::remove_all(mod.Folder());
        fs::remove_all(program / "Backup");
        fs::copy(keptMod, mod.Folder(), fs::copy_options::recursive);
        fs::copy(keptBackup, program / "Backup", fs::copy_options::recursive);
        sync();
    }
};

void Uninstall(const UninstallCase& c) {
    if (morvex::UninstallRecord(c.program.string(), c.id).result != morvex::UninstallResult::Uninstalled) {
        throw std::runtime_error("the uninstall did not go through");
    }
}

// bytes without the block from the line where from stands up to the one where to stands.
std::string WithoutBlock(const std::string& bytes, const std::string& from, const std::string& to) {
    const std::size_t start = bytes.find(from);
    const std::size_t end = bytes.find(to, start);
    if (start == std::string::npos || end == std::string::npos) throw std::runtime_error("no block of " + from);
    return bytes.substr(0, start) + bytes.substr(end);
}

void UninstallFloor(const UninstallCase& c) {
    const morvex::InstallRequest& second = c.requests[1];
    const morvex::InstallRequest& third = c.requests[2];
    const fs::path data = c.mod.Folder() / "data";
    const fs::path journal = c.program / "Backup" / "floor_journal";
    Floor floor;
    fs::create_directories(journal);
    floor.Write(journal / "journal", std::string(600, 'j'));
    floor.PutOnTheDisk();
    Floor::PutFolderOnTheDisk(c.program / "Backup");

    const std::string unit2 = "bench_unit2", unit3 = "bench_unit3";
    const struct {
        std::string path, from, to;
    } texts[] = {{c.mod.UnitList(), "type             " + unit2, "type             " + unit3},
                 {c.mod.ModelFile(), second.modelName, third.modelName},
                 {c.mod.NameFile(), Utf16Of("{" + unit2 + "}"), Utf16Of("{" + unit3 + "}")}};
    int kept = 0;
    for (const auto& text : texts) {
        fs::create_hard_link(text.path, journal / std::to_string(kept++));
        floor.Write(text.path + ".new", WithoutBlock(ReadAll(text.path), text.from, text.to));
    }
    const fs::path importer = data / "models_unit" / "Morvex_importer";
    std::vector<fs::path> created = {importer / (second.modelName + ".CAS")};
    for (const std::string& f : second.factions) {
        created.push_back(importer / "Textures" / ("TEX_" + second.modelName + "_" + f + ".TGA.DDS"));
        created.push_back(data / "UI" / "units" / f / ("#" + unit2 + ".TGA"));
        created.push_back(data / "UI" / "unit_info" / f / (unit2 + "_INFO.TGA"));
    }
    std::vector<fs::path> folders = {data, data / "text"};
    for (const fs::path& file : created) {
        fs::rename(file, journal / std::to_string(kept++));
        folders.push_back(file.parent_path());
    }
    floor.PutOnTheDisk();
    Floor::PutFolderOnTheDisk(journal);
    for (const auto& text : texts) fs::rename(text.path + ".new", text.path);
    for (const fs::path& folder : folders) Floor::PutFolderOnTheDisk(folder);
    floor.Write(c.program / "Backup" / "floor_record", std::string(400, 'r'));
    floor.Write(journal / "journal", std::string(600, 'c'));
    floor.PutOnTheDisk();
}

// The goal, then the disk waits and the bytes read and written of one run of each side.
std::string CountsNote(const std::string& numerator, const std::string& denominator, const std::string& goal) {
    const RunCounts& a = g_counts[numerator];
    const RunCounts& b = g_counts[denominator];
    return goal + "; disk waits " + std::to_string(a.waits) + " against " + std::to_string(b.waits) + ", read " +
           morvex::bench::MegabytesText(a.bytes.read) + " against " + morvex::bench::MegabytesText(b.bytes.read) +
           ", written " + morvex::bench::MegabytesText(a.bytes.written) + " against " +
           morvex::bench::MegabytesText(b.bytes.written);
}

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv, morvex::bench::RepetitionOrder::Interleaved)) return 1;

    morvex::test::TempDir dir;
    const auto install = [&](const std::string& name, int factions, morvex::bench::ExtractedUnit unit) {
        InstallCase c{dir.Path() / ("program_" + name),
                      RealSizeMod::Write(dir.Path() / ("mod_" + name), Factions(factions)),
                      {},
                      0};
        c.request = UnitRequest(c.mod.Folder(), c.program, Factions(factions), 1);
        unit.factions = Factions(factions);
        c.unitBytes = morvex::bench::WriteExtractedUnit(c.program, unit);
        return c;
    };
    const InstallCase small = install("small", 2, {400 * kKiB, 700 * kKiB, {}});
    const InstallCase large = install("large", 22, {12 * kMiB + 700 * kKiB, kMiB, {}});

    UninstallCase middle{dir.Path() / "program_uninstall",
                         RealSizeMod::Write(dir.Path() / "mod_uninstall", Factions(2)),
                         dir.Path() / "kept_mod",
                         dir.Path() / "kept_backup",
                         {},
                         {}};
    morvex::bench::WriteExtractedUnit(middle.program, {400 * kKiB, 700 * kKiB, Factions(2)});
    fs::create_directories(middle.program / "Backup");
    for (int n = 1; n <= 3; ++n) {
        middle.requests.push_back(UnitRequest(middle.mod.Folder(), middle.program, Factions(2), n));
        morvex::InstallSink sink;
        if (morvex::InsertUnit(middle.requests.back(), sink) != morvex::InstallOutcome::Installed) {
            std::fprintf(stderr, "the installs before the uninstall did not go through\n");
            return 1;
        }
    }
    const auto installed =
        morvex::InstalledIntoMod(morvex::ReadHistory(middle.program.string()), middle.mod.Folder().string());
    if (installed.size() != 3) {
        std::fprintf(stderr, "the history does not hold the three installs\n");
        return 1;
    }
    middle.id = installed[1].id;
    fs::copy(middle.mod.Folder(), middle.keptMod, fs::copy_options::recursive);
    fs::copy(middle.program / "Backup", middle.keptBackup, fs::copy_options::recursive);

    Register(
        "BM_InstallSmall", [&] { small.PutBack(); }, [&] { Install(small); });
    Register(
        "BM_InstallSmallFloor", [&] { small.PutBack(); }, [&] { InstallFloor(small); });
    Register(
        "BM_InstallLarge", [&] { large.PutBack(); }, [&] { Install(large); });
    Register(
        "BM_InstallLargeFloor", [&] { large.PutBack(); }, [&] { InstallFloor(large); });
    Register(
        "BM_UninstallMiddle", [&] { middle.PutBack(); }, [&] { Uninstall(middle); });
    Register(
        "BM_UninstallMiddleFloor", [&] { middle.PutBack(); }, [&] { UninstallFloor(middle); });

    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter)) return 1;

    const std::string goal = "goal: at most 2x wall, 1.5x CPU";
    reporter.PrintRatio("install of a small unit into a mod of real size: install / floor", "BM_InstallSmall",
                        "BM_InstallSmallFloor", CountsNote("BM_InstallSmall", "BM_InstallSmallFloor", goal));
    reporter.PrintRatio("install of a unit of " + morvex::bench::MegabytesText(large.unitBytes) +
                            ", 22 factions, into a mod of real size: install / floor",
                        "BM_InstallLarge", "BM_InstallLargeFloor",
                        CountsNote("BM_InstallLarge", "BM_InstallLargeFloor", goal));
    reporter.PrintRatio("uninstall of the middle of three installs in a mod of real size: uninstall / floor",
                        "BM_UninstallMiddle", "BM_UninstallMiddleFloor",
                        CountsNote("BM_UninstallMiddle", "BM_UninstallMiddleFloor", goal));
    return 0;
}
