// How fast LoadTGA decodes a large run-length card compared with stb_image's TGA decoder, and with copying the
// decoded bytes once, the least any decoder must do. Prints ours / stb at the end.

#include <benchmark/benchmark.h>
#include <stb_image.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "imaging/TGA.h"
#include "support/TgaWriter.h"

namespace {

using morvex::test::ByteVector;

// Width and height of the card in pixels. Both go into 16-bit fields of the TGA header, so the
// side cannot pass 65535.
constexpr int kSide = 2048;

// A mix that looks like a painted card: flat areas (long runs, across row ends) and noisy ones (raw packets).
const ByteVector& RunLengthFile() {
    // Encoded once, on the first call, and handed out by reference afterwards. DecodersAgree makes
    // that first call from main, before the benchmarks run.
    static const ByteVector file = [] {
        morvex::test::TgaHeader header;
        // Type 10 is run-length true colour in the TGA format. The depth of 32 bits has to match
        // the 4 bytes per pixel given to MixedPixels and EncodeRLE below.
        header.imageType = 10;
        header.width = kSide;
        header.height = kSide;
        header.depth = 32;
        const ByteVector pixels = morvex::test::MixedPixels(kSide, kSide, 4, 35, 2024);
        return morvex::test::TgaBuilder(header).Append(morvex::test::EncodeRLE(pixels, 4)).Bytes();
    }();
    return file;
}

// Each call makes its own stream and image, so every decode starts at the first byte of the file
// and nothing carries over from the iteration before.
morvex::TTGAImage LoadOurs(const ByteVector& file) {
    morvex::MemoryReadStream stream(file.data(), file.size());
    morvex::TTGAImage image;
    image.LoadTGA(stream);
    return image;
}

// Both decoders must see the same picture, or the race means nothing.
bool DecodersAgree() {
    const ByteVector& file = RunLengthFile();
    const morvex::TTGAImage ours = LoadOurs(file);
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb return four channels, which the row stride of width * 4 below
    // relies on.
    stbi_uc* theirs = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
    if (theirs == nullptr || width != ours.Width() || height != ours.Height()) return false;
    bool same = true;
    for (int y = 0; y < height && same; ++y) {
        // Rows are asked for one by one through ScanLine, so the comparison needs no assumption
        // about how the image orders its rows in memory.
        const std::uint8_t* a = ours.ScanLine(y);
        const stbi_uc* b = theirs + static_cast<std::size_t>(y) * width * 4;
        // Our pixels are blue, green, red, alpha and stb's are red, green, blue, alpha, so bytes 0
        // and 2 are compared crosswise: 10, 20, 30, 255 in ours must be 30, 20, 10, 255 in stb's.
        for (int x = 0; x < width * 4; x += 4)
            same = same && a[x] == b[x + 2] && a[x + 1] == b[x + 1] && a[x + 2] == b[x] && a[x + 3] == b[x + 3];
    }
    stbi_image_free(theirs);
    return same;
}

// 2048 * 2048 * 4 = 16777216 bytes. All three benchmarks report their throughput in these decoded
// bytes, not in the smaller or larger size of the file, so their rates can be compared.
constexpr std::int64_t kDecodedBytes = std::int64_t{kSide} * kSide * 4;

void BM_LoadTGA(benchmark::State& state) {
    const ByteVector& file = RunLengthFile();
    for (auto _ : state) {
        // The image is destroyed at the end of each pass, so its release is timed here just as
        // stbi_image_free is in BM_StbTGA.
        morvex::TTGAImage image = LoadOurs(file);
        benchmark::DoNotOptimize(image.ScanLine(0));
    }
    state.SetBytesProcessed(state.iterations() * kDecodedBytes);
}

void BM_StbTGA(benchmark::State& state) {
    const ByteVector& file = RunLengthFile();
    for (auto _ : state) {
        int width = 0, height = 0, channels = 0;
        // Components 0: the file's own four, with no conversion asked beyond what stb always does.
        stbi_uc* pixels =
            stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 0);
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
    state.SetBytesProcessed(state.iterations() * kDecodedBytes);
}

void BM_CopyDecodedBytes(benchmark::State& state) {
    std::vector<std::uint8_t> from(kDecodedBytes, 1);
    for (auto _ : state) {
        // A new buffer in every pass, since a decoder has to allocate its output too. It is left
        // uninitialised so that memcpy is the only write to it; a plain make_unique would fill it
        // with zeros first and time two passes over the memory.
        std::unique_ptr<std::uint8_t[]> to = std::make_unique_for_overwrite<std::uint8_t[]>(kDecodedBytes);
        std::memcpy(to.get(), from.data(), kDecodedBytes);
        benchmark::DoNotOptimize(to.get());
    }
    state.SetBytesProcessed(state.iterations() * kDecodedBytes);
}

using morvex::bench::kRepetitions;
BENCHMARK(BM_LoadTGA)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_StbTGA)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_CopyDecodedBytes)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!morvex::bench::ReadBenchmarkOptions(argc, argv, morvex::bench::RepetitionOrder::Interleaved)) return 1;
    // Checked before anything is timed. A difference ends the program with 1, so no ratio is
    // printed for decoders that do different work.
    if (!DecodersAgree()) {
        std::fprintf(stderr, "LoadTGA and stb_image decode the benchmark file differently\n");
        return 1;
    }
    morvex::bench::RatioReporter reporter;
    if (!morvex::bench::RunBenchmarks(reporter)) return 1;

    // The size in the label is that of the encoded file, not of the decoded picture.
    const std::string card = std::to_string(kSide) + " x " + std::to_string(kSide) + " run-length card of " +
                             morvex::bench::MegabytesText(RunLengthFile().size());
    // The names must be spelled as the registered functions are, or the line says that they did
    // not run.
    reporter.PrintRatio(card + ": LoadTGA / stb_image", "BM_LoadTGA", "BM_StbTGA", "below 1: ours is faster");
    reporter.PrintRatio(card + ": LoadTGA / copying the decoded bytes", "BM_LoadTGA", "BM_CopyDecodedBytes",
                        "goal: at most 1.5x");
    return 0;
}
