#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "imaging/TGA.h"
#include "support/PeakMemory.h"
#include "support/TempDir.h"
#include "support/TgaWriter.h"

namespace morvex {
namespace {

using test::ByteVector;
using test::TgaBuilder;
using test::TgaHeader;

// The default descriptor of 0 means rows stored bottom-up. Tests that want stored order and bitmap
// order to agree pass 0x20.
TgaHeader Header(std::uint8_t type, int width, int height, std::uint8_t depth, std::uint8_t descriptor = 0) {
    TgaHeader header;
    header.imageType = type;
    header.width = static_cast<std::uint16_t>(width);
    header.height = static_cast<std::uint16_t>(height);
    header.depth = depth;
    header.descriptor = descriptor;
    return header;
}

// Exceptions from LoadTGA pass through to the caller, which the huge header test relies on.
TTGAImage Load(const ByteVector& file) {
    MemoryReadStream stream(file.data(), file.size());
    TTGAImage image;
    image.LoadTGA(stream);
    return image;
}

// The image's pixel bytes, top row first.
ByteVector Pixels(const Bitmap& image) {
    ByteVector bytes;
    // Goes through ScanLine for each row, so comparisons do not depend on how the bitmap lays its
    // rows out in memory.
    for (int y = 0; y < image.Height(); ++y)
        bytes.insert(bytes.end(), image.ScanLine(y), image.ScanLine(y) + image.RowBytes());
    return bytes;
}

// Rows of pixels stored bottom-up become top-down in the bitmap.
ByteVector FlipRows(const ByteVector& pixels, std::size_t rowBytes) {
    ByteVector flipped;
    // Takes whole rows from the end: 18 bytes with rows of 6 are copied as 12 to 17, 6 to 11 and 0
    // to 5. The size must be a multiple of rowBytes, or the unsigned counter would wrap past zero
    // instead of stopping there.
    for (std::size_t end = pixels.size(); end > 0; end -= rowBytes)
        flipped.insert(flipped.end(), pixels.begin() + (end - rowBytes), pixels.begin() + end);
    return flipped;
}

ByteVector Repeat(const ByteVector& pixel, int count) {
    ByteVector bytes;
    for (int i = 0; i < count; ++i) bytes.insert(bytes.end(), pixel.begin(), pixel.end());
    return bytes;
}

// Gives 1, 8, 15 and so on, modulo 256. As 7 is odd, a value repeats only after 256 bytes, so
// swapped rows, pixels or channels show up in short images.
ByteVector Sequence(std::size_t count, std::uint8_t start = 1) {
    ByteVector bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(start + i * 7);
    return bytes;
}

// Here x counts bytes and not pixels, so the channels of a pixel differ as well, and the added y
// makes neighbouring rows differ.
Bitmap Gradient(PixelFormat format, int width, int height) {
    Bitmap image(format, width, height);
    for (int y = 0; y < height; ++y)
        for (std::size_t x = 0; x < image.RowBytes(); ++x) image.ScanLine(y)[x] = static_cast<std::uint8_t>(x * 3 + y);
    return image;
}

TEST(TgaSaveTest, Writes48By64ImageByteForByteAndLoadsItBack) {
    const Bitmap image = Gradient(PixelFormat::Bgr24, 48, 64);
    MemoryWriteStream out;
    TTGAImage(image).SaveTGA(out);

    const ByteVector& file = out.Bytes();
    ASSERT_EQ(file.size(), 9234u);
    const ByteVector header{0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x30, 0x00, 0x40, 0x00, 0x18, 0x00};
    EXPECT_EQ(ByteVector(file.begin(), file.begin() + 18), header);
    EXPECT_EQ(ByteVector(file.begin() + 18, file.end()), FlipRows(Pixels(image), 144));

    EXPECT_EQ(Load(file), image);
}

TEST(TgaSaveTest, ThirtyTwoBitImageKeepsItsFourthByte) {
    const Bitmap image = Gradient(PixelFormat::Bgra32, 5, 3);
    MemoryWriteStream out;
    WriteTGA(image, out);
    EXPECT_EQ(out.Bytes()[16], 32);
    EXPECT_EQ(out.Bytes().size(), 18u + 5 * 3 * 4);
    EXPECT_EQ(Load(out.Bytes()), image);
}

TEST(TgaSaveTest, BitmapWithoutPixelFormatWritesNothing) {
    MemoryWriteStream out;
    try {
        TTGAImage().SaveTGA(out);
        FAIL() << "no error";
    } catch (const ETGAException& e) {
        EXPECT_EQ(e.Message(), "Unsupported Bitmap format");
    }
    EXPECT_TRUE(out.Bytes().empty());

    test::TempDir dir;
    const std::string path = dir.File("kept.tga");
    std::ofstream(path, std::ios::binary) << "old";
    EXPECT_THROW(TTGAImage().SaveToFile(path), ETGAException);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST(TgaFileTest, SavesAndLoadsThroughNamedFiles) {
    test::TempDir dir;
    const TTGAImage image(Gradient(PixelFormat::Bgra32, 7, 9));
    image.SaveToFile(dir.File("card.tga"));
    TTGAImage loaded;
    loaded.LoadFromFile(dir.File("card.tga"));
    EXPECT_EQ(loaded, image);

    const std::string missing = dir.File("missing.tga");
    try {
        loaded.LoadFromFile(missing);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + missing);
    }
    EXPECT_EQ(loaded, image);
}

TEST(TgaLoadTest, RowOrderFollowsDescriptorBitFiveOnly) {
    const ByteVector stored = Sequence(2 * 3 * 3);  // 2 x 3 pixels, first stored row first
    struct Case {
        std::uint8_t descriptor;
        bool topDown;
    };
    // Bit 4 (right to left) and the alpha bit count are ignored.
    for (const Case c : {Case{0x00, false}, Case{0x20, true}, Case{0x10 | 0x08, false}, Case{0x20 | 0x10 | 0x0F, true},
                         Case{0xC0, false}}) {
        SCOPED_TRACE(testing::Message() << "descriptor " << int(c.descriptor));
        const TTGAImage image = Load(TgaBuilder(Header(2, 2, 3, 24, c.descriptor)).Append(stored).Bytes());
        ASSERT_EQ(image.Format(), PixelFormat::Bgr24);
        ASSERT_EQ(image.Width(), 2);
        ASSERT_EQ(image.Height(), 3);
        EXPECT_EQ(Pixels(image), c.topDown ? stored : FlipRows(stored, 6));
    }
}

TEST(TgaLoadTest, PacketsOfOneAndOf128Pixels) {
    const ByteVector px{10, 20, 30, 40};
    const ByteVector raw128 = Sequence(128 * 4);
    struct Case {
        const char* name;
        TgaBuilder file;
        ByteVector pixels;
    };
    const Case cases[] = {
        {"run 0xFF", TgaBuilder(Header(10, 128, 1, 32)).Append({0xFF, 10, 20, 30, 40}), Repeat(px, 128)},
        {"raw 0x7F", TgaBuilder(Header(10, 128, 1, 32)).Append({0x7F}).Append(raw128), raw128},
        {"raw 0x00 then run 0x80", TgaBuilder(Header(10, 2, 1, 32)).Append({0x00, 1, 2, 3, 4, 0x80, 10, 20, 30, 40}),
         ByteVector{1, 2, 3, 4, 10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pixels(Load(c.file.Bytes())), c.pixels);
    }
}

TEST(TgaLoadTest, RunLengthImageWithPacketsAcrossRowEndsEqualsUncompressed) {
    for (const int bpp : {3, 4}) {
        for (const std::uint8_t descriptor : {0x00, 0x20}) {
            SCOPED_TRACE(testing::Message() << bpp * 8 << " bits, descriptor " << int(descriptor));
            const int width = 37, height = 23;
            const ByteVector pixels = test::MixedPixels(width, height, bpp, 40, 7);
            const std::uint8_t depth = static_cast<std::uint8_t>(bpp * 8);
            const TTGAImage raw = Load(TgaBuilder(Header(2, width, height, depth, descriptor)).Append(pixels).Bytes());
            const TTGAImage rle = Load(
                TgaBuilder(Header(10, width, height, depth, descriptor)).Append(test::EncodeRLE(pixels, bpp)).Bytes());
            EXPECT_EQ(rle, raw);
            EXPECT_EQ(Pixels(raw), descriptor ? pixels : FlipRows(pixels, width * bpp));
        }
    }
}

TEST(TgaLoadTest, PacketReachingPastTheLastPixelIsCut) {
    // 3 pixels: a run of 2, then a raw packet of 5 whose last 4 pixels have no place.
    const ByteVector file = TgaBuilder(Header(10, 3, 1, 24))
                                .RunPacket(2, {1, 2, 3})
                                .RawPacket(Sequence(15, 100), 3)
                                .Append({0xFF, 9, 9, 9})
                                .Bytes();
    EXPECT_EQ(Pixels(Load(file)), (ByteVector{1, 2, 3, 1, 2, 3, 100, 107, 114}));
}

TEST(TgaLoadTest, EmptyImages) {
    struct Case {
        std::uint8_t type;
        int width, height;
    };
    // Type 0 stays empty whatever size its header claims.
    for (const Case c : {Case{0, 5, 5}, Case{0, 65535, 65535}, Case{2, 0, 4}, Case{2, 4, 0}, Case{10, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", " << c.width << " x " << c.height);
        TTGAImage image(Gradient(PixelFormat::Bgr24, 2, 2));
        const ByteVector file = TgaBuilder(Header(c.type, c.width, c.height, 32)).Append({0x80, 1, 2, 3, 4}).Bytes();
        MemoryReadStream in(file.data(), file.size());
        image.LoadTGA(in);
        EXPECT_TRUE(image.Empty());
        EXPECT_EQ(image.Format(), PixelFormat::Bgra32);
        if (c.type == 0) {
            EXPECT_EQ(image.Width() + image.Height(), 0);
        }
    }
}

TEST(TgaLoadTest, UnsupportedFilesAreRefusedWithTheirMessages) {
    auto colourMapped = [](std::uint8_t type, std::uint8_t depth) {
        TgaHeader header = Header(type, 4, 4, depth);
        header.colorMapType = 1;
        header.colorMapLength = 256;
        header.colorMapEntrySize = 24;
        return TgaBuilder(header).Append(ByteVector(1000, 0)).Bytes();
    };
    struct Case {
        ByteVector file;
        std::string message;
    };
    const Case cases[] = {
        {colourMapped(1, 8), "ColorMapped TGA unsupported"},
        {colourMapped(2, 24), "ColorMapped TGA unsupported"},
        {colourMapped(9, 99), "ColorMapped TGA unsupported"},
        {TgaBuilder(Header(3, 4, 4, 8)).Bytes(), "Unsupported TGA ImageType"},
        {TgaBuilder(Header(3, 4, 4, 24)).Bytes(), "Unsupported TGA ImageType 3"},
        {TgaBuilder(Header(2, 4, 4, 16)).Bytes(), "Unsupported TGA ImageType"},
        {TgaBuilder(Header(0, 4, 4, 16)).Bytes(), "Unsupported TGA ImageType"},
        {TgaBuilder(Header(11, 4, 4, 32)).Bytes(), "Unsupported TGA ImageType 11"},
        {TgaBuilder(Header(1, 65535, 65535, 32)).Bytes(), "Unsupported TGA ImageType 1"},
        {ByteVector{}, "Unsupported TGA ImageType"},
        {TgaBuilder(Header(2, 65535, 65535, 32)).Bytes(), "TGA image too large (65535 x 65535)"},
        {TgaBuilder(Header(10, 16385, 1, 24)).Bytes(), "TGA image too large (16385 x 1)"},
        {TgaBuilder(Header(2, 1, 16385, 24)).Bytes(), "TGA image too large (1 x 16385)"},
        {TgaBuilder(Header(10, 16384, 4097, 32)).Bytes(), "TGA image too large (16384 x 4097)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TTGAImage image(Gradient(PixelFormat::Bgr24, 3, 2));
        const TTGAImage before = image;
        MemoryReadStream stream(c.file.data(), c.file.size());
        try {
            image.LoadTGA(stream);
            ADD_FAILURE() << "no error";
        } catch (const ETGAException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(image, before);
    }
}

TEST(TgaLoadTest, LargestAllowedSideLoads) {
    TgaBuilder file(Header(10, 16384, 1, 32));
    file.RunPacket(128, {1, 2, 3, 4});
    for (int i = 1; i < 128; ++i) file.RunPacket(128, {0, 0, 0, 0});
    const TTGAImage image = Load(file.Bytes());
    ASSERT_EQ(image.Width(), 16384);
    EXPECT_EQ(ByteVector(image.ScanLine(0) + 127 * 4, image.ScanLine(0) + 129 * 4),
              (ByteVector{1, 2, 3, 4, 0, 0, 0, 0}));
}

#if defined(__SANITIZE_ADDRESS__)
#define MORVEX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVEX_ASAN 1
#endif
#endif

#ifdef _WIN32
TEST(TgaLoadDeathTest, HugeHeaderIsRefusedBeforeAnyAllocation) {
    GTEST_SKIP() << "no address space cap without setrlimit";
}
#elif !defined(MORVEX_ASAN)
// With the address space capped at 1 GiB, a reader that allocated before checking (17 GB) would end in bad_alloc
// instead of the message.
[[noreturn]] void LoadHugeImageWithLittleMemory() {
    const rlimit limit{1ull << 30, 1ull << 30};
    setrlimit(RLIMIT_AS, &limit);
    const ByteVector file = TgaBuilder(Header(10, 65535, 65535, 32)).Append(ByteVector(4096, 0x7F)).Bytes();
    try {
        Load(file);
    } catch (const ETGAException& e) {
        std::exit(e.Message() == "TGA image too large (65535 x 65535)" ? 0 : 1);
    }
    std::exit(2);
}

// EXPECT_EXIT runs the call in a child process, so the memory limit does not reach the other
// tests. A bad_alloc would escape the function and fail the check as well.
TEST(TgaLoadDeathTest, HugeHeaderIsRefusedBeforeAnyAllocation) {
    EXPECT_EXIT(LoadHugeImageWithLittleMemory(), testing::ExitedWithCode(0), "");
}
#else
TEST(TgaLoadDeathTest, HugeHeaderIsRefusedBeforeAnyAllocation) {
    GTEST_SKIP() << "the address sanitizer reserves far more address space than the cap";
}
#endif

TEST(TgaLoadTest, IdBytesAreSkippedAndColourMapLengthIgnored) {
    const ByteVector pixels = Sequence(2 * 2 * 3);
    TgaHeader withId = Header(2, 2, 2, 24, 0x20);
    withId.idLength = 5;
    EXPECT_EQ(Pixels(Load(TgaBuilder(withId).Append({0xEE, 0xEE, 0xEE, 0xEE, 0xEE}).Append(pixels).Bytes())), pixels);

    TgaHeader withMapLength = Header(2, 2, 2, 24, 0x20);
    withMapLength.colorMapFirst = 3;
    withMapLength.colorMapLength = 4;
    withMapLength.colorMapEntrySize = 24;
    EXPECT_EQ(Pixels(Load(TgaBuilder(withMapLength).Append(pixels).Bytes())), pixels);
}

// A file that ends before its image is full still loads: the pixels it holds are in place, the rest is black.
TEST(TgaLoadTest, AFileThatEndsEarlyFinishesWithBlackPixels) {
    struct Case {
        const char* name;
        ByteVector file;
        ByteVector pixels;
    };
    const auto padded = [](ByteVector p, std::size_t size) {
        p.resize(size, 0);
        return p;
    };
    const Case cases[] = {
        {"uncompressed 6 x 4, cut inside its third row",
         TgaBuilder(Header(2, 6, 4, 24, 0x20)).Append(Sequence(2 * 18 + 5)).Bytes(), padded(Sequence(41), 72)},
        {"uncompressed bottom-up, cut inside its first stored row",
         TgaBuilder(Header(2, 2, 2, 32)).Append(Sequence(3)).Bytes(), FlipRows(padded(Sequence(3), 16), 8)},
        {"uncompressed, nothing after the header", TgaBuilder(Header(2, 3, 2, 24)).Bytes(), ByteVector(18, 0)},
        {"raw packet cut in its second pixel",
         TgaBuilder(Header(10, 3, 2, 24, 0x20)).Append({0x03, 1, 2, 3, 4}).Bytes(), padded({1, 2, 3, 4}, 18)},
        {"run pixel cut", TgaBuilder(Header(10, 3, 2, 32, 0x20)).Append({0x85, 9, 8}).Bytes(), Repeat({9, 8, 0, 0}, 6)},
        {"stops after a whole packet", TgaBuilder(Header(10, 3, 2, 24, 0x20)).RunPacket(4, {7, 7, 7}).Bytes(),
         padded(Repeat({7, 7, 7}, 4), 18)},
        {"run-length, nothing after the header", TgaBuilder(Header(10, 3, 2, 24)).Bytes(), ByteVector(18, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pixels(Load(c.file)), c.pixels);
    }
}

// A header that asks for far more than its file could hold is refused before anything is allocated: more pixel
// bytes than 64 for each byte of the file plus 1 MiB, and, run-length, also more than 128 pixels for each packet the
// bytes could hold. 32 x 8201 pixels of 4 bytes are exactly 64 x 18 bytes + 1 MiB.
TEST(TgaLoadTest, AFileFarTooShortForItsImageIsRefused) {
    struct Case {
        const char* name;
        ByteVector file;
        std::string message;  // "" when it loads
    };
    // Packets of 128 pixels each: a solid 2048 x 1024 picture packs into 81920 bytes, far less than a 64th of it.
    ByteVector solidPackets;
    for (int i = 0; i < 2048 * 1024 / 128; ++i) solidPackets.insert(solidPackets.end(), {0xFF, 1, 2, 3, 4});
    const Case cases[] = {
        {"uncompressed, at the bound", TgaBuilder(Header(2, 32, 8201, 32)).Bytes(), ""},
        {"uncompressed, one row past the bound", TgaBuilder(Header(2, 32, 8202, 32)).Bytes(),
         "TGA file too short for its image (32 x 8202)"},
        {"the 20-byte file of 6144 x 6168", TgaBuilder(Header(2, 6144, 6168, 24)).Append({0, 0}).Bytes(),
         "TGA file too short for its image (6144 x 6168)"},
        {"run-length, the same 20 bytes", TgaBuilder(Header(10, 6144, 6168, 24)).Append({0xFF, 0}).Bytes(),
         "TGA file too short for its image (6144 x 6168)"},
        {"run-length, packed tighter than 64 to 1", TgaBuilder(Header(10, 2048, 1024, 32)).Append(solidPackets).Bytes(),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTGAImage image(Gradient(PixelFormat::Bgr24, 3, 2));
        const TTGAImage before = image;
        MemoryReadStream stream(c.file.data(), c.file.size());
        std::string message;
        try {
            image.LoadTGA(stream);
        } catch (const ETGAException& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.message);
        if (!c.message.empty()) {
            EXPECT_EQ(image, before);
        }
    }
}

// 20 bytes whose header asks for 6144 x 6168 pixels of 24 bits: 108 MiB that used to be allocated and cleared to
// black. Refused at once, it costs no more than the test's own noise (about 2 MiB), and the bound still fails a
// reader that takes a sixth of that image.
TEST(TgaLoadTest, TheTwentyByteFileOf108MegabytesTakesNoMemory) {
    test::TempDir dir;
    const std::string path = dir.File("cut.tga");
    const ByteVector file = TgaBuilder(Header(2, 6144, 6168, 24)).Append({0, 0}).Bytes();
    ASSERT_EQ(file.size(), 20u);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), 20);
    const auto growth = test::PeakGrowth([&] {
        try {
            TTGAImage().LoadFromFile(path);
        } catch (const ETGAException& e) {
            return e.Message() == "TGA file too short for its image (6144 x 6168)" ? "" : e.Message();
        }
        return std::string("loaded");
    });
    if (!growth) GTEST_SKIP() << "peak memory cannot be measured here";
    EXPECT_EQ(growth->failure, "");
    EXPECT_LT(growth->kib, 16 * 1024) << "peak growth in KiB";
}

// Hands out a few bytes per call, as a stream over a pipe or over another stream may.
class TrickleStream : public ReadStream {
public:
    // Keeps a reference, so the bytes must outlive the stream.
    explicit TrickleStream(const ByteVector& bytes) : bytes_(bytes) {}
    std::size_t Read(void* buffer, std::size_t count) override {
        // Gives at most 7 bytes, and 0 only at the end or when none are asked for. A reader has to
        // go on after a short read. As 7 is no multiple of 4, pixels of 32 bits are split between
        // reads.
        const std::size_t n = std::min({count, std::size_t{7}, bytes_.size() - position_});
        std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }
    // Without a value the reader cannot compare the header with the file length beforehand and has
    // to find out by reading.
    std::optional<std::uint64_t> Remaining() const override {
        if (!knowsSize_) return std::nullopt;
        return bytes_.size() - position_;
    }
    bool knowsSize_ = true;

private:
    const ByteVector& bytes_;
    std::size_t position_ = 0;
};

TEST(TgaLoadTest, StreamsThatDeliverFewBytesPerReadDecodeTheSame) {
    const int width = 300, height = 250;  // more than one read-ahead chunk
    const ByteVector pixels = test::MixedPixels(width, height, 4, 50, 3);
    for (const std::uint8_t type : {2, 10}) {
        SCOPED_TRACE(int(type));
        const ByteVector file = TgaBuilder(Header(type, width, height, 32, 0x20))
                                    .Append(type == 2 ? pixels : test::EncodeRLE(pixels, 4))
                                    .Bytes();
        for (const bool knowsSize : {true, false}) {
            SCOPED_TRACE(knowsSize ? "size known" : "size unknown");
            TrickleStream stream(file);
            stream.knowsSize_ = knowsSize;
            TTGAImage image;
            image.LoadTGA(stream);
            EXPECT_EQ(Pixels(image), pixels);
        }
    }
}

TEST(TgaLoadTest, AStreamThatCannotTellItsSizeIsCheckedAgainstWhatItHolds) {
    const ByteVector file = TgaBuilder(Header(2, 6144, 6168, 24)).Append({0, 0}).Bytes();
    TrickleStream stream(file);
    stream.knowsSize_ = false;
    try {
        TTGAImage().LoadTGA(stream);
        ADD_FAILURE() << "loaded";
    } catch (const ETGAException& e) {
        EXPECT_EQ(e.Message(), "TGA file too short for its image (6144 x 6168)");
    }
}

}  // namespace
}  // namespace morvex
