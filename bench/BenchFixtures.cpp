#include "BenchFixtures.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "imaging/Bitmap.h"
#include "imaging/TGA.h"
#include "platform/Stream.h"

namespace morvex::bench {

test::Bytes Filled(std::size_t size, unsigned seed) {
    test::Bytes bytes(size);
    // The product alone repeats every 256 bytes, which would make all 4096-byte blocks equal; with
    // i / 4093, byte 0 is seed but byte 4096 is seed + 1.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + seed + i / 4093);
    return bytes;
}

test::Bytes Card(int width, int height, int seed) {
    Bitmap card(PixelFormat::Bgr24, width, height);
    for (int y = 0; y < height; ++y) {
        // x counts bytes, not pixels: a 48-pixel row has 144.
        for (int x = 0; x < width * 3; ++x) card.ScanLine(y)[x] = static_cast<std::uint8_t>(x * 7 + y * 3 + seed);
    }
    MemoryWriteStream stream;
    WriteTGA(card, stream);
    return stream.Bytes();
}

void WritePackageFront(test::PackageBytes& w) {
    w.String("MorvexPAKx0.1").String("header");
    for (int i = 0; i < 5; ++i) w.Integer(i);
    w.Integer(2).Integer(10).Integer(20).Integer(30);
    for (const char* text : {"Unit", "Mod", "Unit author", "Pack author", "1.0", "A comment", "", "", "", ""})
        w.String(text);
    for (int i = 0; i < 5; ++i) w.Integer(0);
}

void DiscardingList::ShowCard(const Bitmap& card) {
    benchmark::DoNotOptimize(card.ScanLine(0));
}

namespace {

std::uint64_t WriteListedPackage(const std::string& path, int seed) {
    test::PackageBytes w;
    WritePackageFront(w);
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

}  // namespace

ListedLibrary WriteListedLibrary(const std::string& folder, int packages) {
    ListedLibrary library;
    for (int i = 0; i < packages; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "unit%04d.morvex", i);
        library.names.push_back(name);
        // Only the save uses the full path; the list keeps bare names.
        library.frontSizes.push_back(WriteListedPackage((std::filesystem::path(folder) / name).string(), i));
    }
    // On the disk before any timing: the writeback of 3000 fresh files would otherwise slow whichever benchmark
    // runs first.
    sync();
    return library;
}

}  // namespace morvex::bench
