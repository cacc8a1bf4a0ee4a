// make-sample-library OUTDIR [--cards]
//
// Writes a sample unit library and a sample mod to try the program on:
//   OUTDIR/library/*.morvex   a few unit packages with cards for two or three factions each
//   OUTDIR/mod/data/...       a mod with the three data files an install edits and the folders it copies into
// With --cards it also writes every card as a TGA file of its own to OUTDIR/cards, to look at them.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SampleMod.h"
#include "SampleUnits.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

constexpr char kUsage[] = "usage: make-sample-library OUTDIR [--cards]\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // An option where the folder belongs is a mistake, not a folder to make.
    if (argc < 2 || argc > 3 || argv[1][0] == '-') return Usage();
    const bool cards = argc == 3 && std::string(argv[2]) == "--cards";
    if (argc == 3 && !cards) return Usage();
    try {
        const fs::path out = argv[1];
        fs::create_directories(out / "library");
        for (const auto& package : morvex::sample::SamplePackages()) {
            morvex::test::Package(package.content).Save(out / "library" / package.fileName);
            if (!cards) continue;
            fs::create_directories(out / "cards");
            const std::string stem = fs::path(package.fileName).stem().string();
            for (const auto& set : package.content.cardSets) {
                WriteFile(out / "cards" / (stem + "-" + set.name + "-info.tga"), set.infoCard);
                WriteFile(out / "cards" / (stem + "-" + set.name + "-unit.tga"), set.unitCard);
            }
        }
        morvex::sample::WriteSampleMod(out / "mod");
        std::printf("sample library and mod written to %s\n", out.string().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-sample-library: %s\n", error.what());
        return 1;
    }
}
