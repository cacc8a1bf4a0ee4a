// How fast a selected package is read and extracted: ShowPackageDetails on a 100 MB package (a card set of real TGA
// cards, a 40 MB model and six 10 MB textures) with a sink that does nothing, against a plain loop that copies the
// same blob bytes from the package into the same files through a 1 MiB buffer, skipping the bytes between blobs.
// Prints details / plain at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchFixtures.h"
#include "BenchMain.h"
#include "imaging/Bitmap.h"
#include "imaging/Picture.h"
#include "imaging/TGA.h"
#include "package/PackageDetails.h"
#include "platform/FileStream.h"
#include "support/PackageWriter.h"
#include "support/TempDir.h"

namespace {

using morvex::bench::Card;
using morvex::bench::Filled;
using morvex::test::Field;

constexpr std::size_t kMiB = 1024 * 1024;

struct Blob {
    std::uint64_t begin;
    std::uint64_t size;
    std::string file;  // its name in the temp folder
};

std::string g_package;  // a bare name in the current folder, as the list hands it over
std::uint64_t g_size = 0;
std::vector<Blob> g_blobs;  // in file order
std::string g_tempFolder;   // ends with a delimiter

void WritePackage(const std::string& path) {
    morvex::test::PackageContent content;
    content.cardSets = {{"faction_0", Card(160, 210, 1), Card(48, 64, 2)}};
    content.modelData = Filled(40 * kMiB, 3);
    content.textures.clear();
    for (unsigned k = 0; k < 6; ++k)
        content.textures.push_back({"faction_" + std::to_string(k), Filled(10 * kMiB, k + 10)});
    for (int i = 0; i < 200; ++i) content.unitEntryLines.push_back("attribute line " + std::to_string(i));
    const morvex::test::Package package(content);
    package.Save(path);
    g_size = package.Size();

    // A blob field is its length value, then its bytes: the bytes are the field's last `size` bytes.
    auto add = [&](morvex::test::FieldAt at, std::size_t size, std::string file) {
        const auto span = package.Where(at);
        g_blobs.push_back({span.end - size, size, std::move(file)});
    };
    add({Field::InfoCard, 0}, content.cardSets[0].infoCard.size(), morvex::InfoCardFileName(0));
    add({Field::UnitCard, 0}, content.cardSets[0].unitCard.size(), morvex::UnitCardFileName(0));
    add({Field::ModelData}, content.modelData.size(), morvex::kModelFileName);
    for (int k = 0; k < 6; ++k) {
        add({Field::TextureData, k}, content.textures[static_cast<std::size_t>(k)].data.size(),
            morvex::TextureFileName(content.textures[static_cast<std::size_t>(k)].faction));
    }
}

class NullDetails : public morvex::PackageDetailsSink {
public:
    void ShowInfoCard(const morvex::Bitmap& card) override { benchmark::DoNotOptimize(card.ScanLine(0)); }
};

void BM_ShowPackageDetails(benchmark::State& state) {
    NullDetails sink;
    morvex::ViewedPackage info;
    for (auto _ : state) morvex::ShowPackageDetails(g_package, g_tempFolder, info, sink);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_size));
}

// The file read front to back through one 1 MiB buffer; each blob's bytes go into its file as they pass.
void BM_PlainBlobCopy(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(kMiB);
    for (auto _ : state) {
        morvex::FileReadStream in(g_package, morvex::FileReadStream::Sharing::Exclusive);
        std::uint64_t position = 0;
        auto pass = [&](std::uint64_t count, morvex::WriteStream* out) {
            while (count > 0) {
                const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(count, buffer.size()));
                in.ReadBuffer(buffer.data(), chunk);
                if (out != nullptr) out->WriteBuffer(buffer.data(), chunk);
                count -= chunk;
                position += chunk;
            }
        };
        for (const Blob& blob : g_blobs) {
            pass(blob.begin - position, nullptr);
            morvex::FileWriteStream out(g_tempFolder + blob.file);
            pass(blob.size, &out);
        }
        pass(g_size - position, nullptr);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_size));
}

BENCHMARK(BM_ShowPackageDetails)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBlobCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv)) return 1;

    const morvex::PictureRegistration tga = morvex::RegisterTGAPicture();
    morvex::test::TempDir library;
    morvex::test::TempDir temp;
    g_package = "bench.morvex";
    WritePackage(library.File(g_package));
    g_tempFolder = temp.Text() + "\\";

    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter, library.Text())) return 1;

    reporter.PrintRatio("package of " + morvex::bench::MegabytesText(g_size) + ": ShowPackageDetails / plain blob copy",
                        "BM_ShowPackageDetails", "BM_PlainBlobCopy", "goal: at most 1.3x");
    return 0;
}
