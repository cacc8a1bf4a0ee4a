#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "imaging/Jpeg.h"
#include "imaging/Picture.h"
#include "imaging/TGA.h"
#include "platform/Errors.h"
#include "support/FailureMessage.h"
#include "support/JpegWriter.h"
#include "support/TempDir.h"
#include "support/TgaWriter.h"

namespace morvex {
namespace {

using test::ByteVector;

void WriteFile(const std::string& path, const ByteVector& bytes) {
    // Binary mode keeps Windows from turning a 0x0A byte into two. The temporary stream closes at
    // the end of the statement, so the file is complete when the caller reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

ByteVector ReadFile(const std::string& path) {
    // The buffer iterator takes raw bytes without skipping white space; a file that cannot be
    // opened gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return ByteVector(std::istreambuf_iterator<char>(in), {});
}

// A 2 x 1 top-down card: a blue pixel and a red one.
ByteVector SmallTga() {
    test::TgaHeader header;
    header.width = 2;
    header.height = 1;
    // This bit puts the first row at the top.
    header.descriptor = 0x20;
    // Pixels are stored blue, green, red.
    return test::TgaBuilder(header).Append({255, 0, 0, 0, 0, 255}).Bytes();
}

std::string LoadError(const PictureRegistry& registry, const std::string& path) {
    return test::FailureMessage([&] { registry.LoadFromFile(path); });
}

TEST(PictureExtensionTest, IsTheTextAfterTheLastDotOfTheName) {
    EXPECT_EQ(PictureExtension("C:\\Game\\temp\\#UNIT_0.TGA"), "tga");
    EXPECT_EQ(PictureExtension("card.Tga.JPG"), "jpg");
    EXPECT_EQ(PictureExtension("folder.tga\\card"), "");
    EXPECT_EQ(PictureExtension("folder.tga/card"), "");
    EXPECT_EQ(PictureExtension("C:card."), "");
}

TEST(PictureRegistryTest, ChoosesTheDecoderByExtensionInAnyCase) {
    test::TempDir dir;
    PictureRegistry registry;
    const PictureRegistration tga = RegisterTGAPicture(registry);
    for (const char* name : {"UNIT_INFO_0.TGA", "temp_stream.tga", "card.TgA"}) {
        SCOPED_TRACE(name);
        WriteFile(dir.File(name), SmallTga());
        const Bitmap image = registry.LoadFromFile(dir.File(name));
        EXPECT_EQ(image.Width(), 2);
        EXPECT_EQ(image.ScanLine(0)[5], 255);
    }
    ASSERT_NE(registry.Find("TGA"), nullptr);
    EXPECT_EQ(registry.Find("tga")->description, "Targa");

    WriteFile(dir.File("card.tgx"), SmallTga());
    EXPECT_EQ(LoadError(registry, dir.File("card.tgx")), "Unknown picture file extension (.tgx)");
    EXPECT_EQ(LoadError(registry, dir.File("CARD.TGX")), "Unknown picture file extension (.tgx)");
    EXPECT_EQ(LoadError(registry, dir.File("card")), "Unknown picture file extension (.)");
    EXPECT_THROW(registry.LoadFromFile(dir.File("card.tgx")), EInvalidGraphic);
}

TEST(PictureRegistryTest, LatestRegistrationWinsUntilItIsRemoved) {
    test::TempDir dir;
    WriteFile(dir.File("card.tga"), SmallTga());
    PictureRegistry registry;
    const PictureRegistration tga = RegisterTGAPicture(registry);
    {
        const PictureRegistration other = registry.Register(
            {"TGA", "ico"}, "Other", [](const std::string&) { return Bitmap(PixelFormat::Bgr24, 9, 9); });
        EXPECT_EQ(registry.LoadFromFile(dir.File("card.tga")).Width(), 9);
        EXPECT_EQ(registry.Find("ico")->description, "Other");
    }
    EXPECT_EQ(registry.LoadFromFile(dir.File("card.tga")).Width(), 2);
    EXPECT_EQ(registry.Find("ico"), nullptr);
}

TEST(PictureRegistryTest, FailedLoadLeavesTheShownPictureAlone) {
    test::TempDir dir;
    WriteFile(dir.File("good.tga"), SmallTga());
    WriteFile(dir.File("bad.tga"), {0, 1, 1});
    PictureRegistry registry;
    const PictureRegistration tga = RegisterTGAPicture(registry);

    Bitmap shown = registry.LoadFromFile(dir.File("good.tga"));
    const Bitmap before = shown;
    EXPECT_THROW(shown = registry.LoadFromFile(dir.File("bad.tga")), ETGAException);
    EXPECT_THROW(shown = registry.LoadFromFile(dir.File("missing.tga")), EStreamError);
    EXPECT_EQ(shown, before);
}

TEST(PictureProgramRegistryTest, RegistersAtStartAndRemovesAtEnd) {
    test::TempDir dir;
    WriteFile(dir.File("card.TGA"), SmallTga());
    {
        const PictureRegistration tga = RegisterTGAPicture();
        EXPECT_EQ(LoadPictureFromFile(dir.File("card.TGA")).Width(), 2);
    }
    EXPECT_THROW(LoadPictureFromFile(dir.File("card.TGA")), EInvalidGraphic);
}

TEST(PictureSaveTest, WritesTgaWhateverTheExtension) {
    test::TempDir dir;
    WriteFile(dir.File("card.tga"), SmallTga());
    TTGAImage image;
    image.LoadFromFile(dir.File("card.tga"));

    SavePictureToFile(image, dir.File("temp_0x237.bmp"));
    const ByteVector saved = ReadFile(dir.File("temp_0x237.bmp"));
    ASSERT_EQ(saved.size(), 18u + 6);
    EXPECT_EQ(saved[2], 2);
    TTGAImage reloaded;
    reloaded.LoadFromFile(dir.File("temp_0x237.bmp"));
    EXPECT_EQ(reloaded, image);

    EXPECT_THROW(SavePictureToFile(Bitmap(), dir.File("none.bmp")), ETGAException);
}

#if MORVEX_HAVE_JPEG

using test::MakeJpeg;

// The marker before the compressed image data; the tests search for it to cut a file there.
const ByteVector kStartOfScan{0xFF, 0xDA};

// Start-of-frame: FF C0, length, precision, then height and width, big-endian.
void SetJpegSize(ByteVector& jpeg, int width, int height) {
    // The bound keeps i + 8, the last byte written, inside the data.
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // High byte first: a height of 30000 is 0x7530, stored as 75 30.
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            return;
        }
    }
    // FAIL needs a function returning void and leaves just this helper; the calling test goes on.
    FAIL() << "no start-of-frame marker";
}

TEST(PictureJpegTest, DecodesToTwentyFourBitBlueGreenRed) {
    test::TempDir dir;
    WriteFile(dir.File("about.JPG"), MakeJpeg(32, 16));
    PictureRegistry registry;
    const PictureRegistration jpeg = RegisterJPEGPicture(registry);
    const Bitmap image = registry.LoadFromFile(dir.File("about.JPG"));
    ASSERT_EQ(image.Format(), PixelFormat::Bgr24);
    ASSERT_EQ(image.Width(), 32);
    ASSERT_EQ(image.Height(), 16);
    for (int y : {0, 15}) {
        const std::uint8_t* row = image.ScanLine(y);
        EXPECT_GT(row[0], 230) << "blue of the left half";
        EXPECT_LT(row[2], 25) << "red of the left half";
        EXPECT_LT(row[31 * 3], 25) << "blue of the right half";
        EXPECT_GT(row[31 * 3 + 2], 230) << "red of the right half";
    }
    WriteFile(dir.File("about.jpeg"), MakeJpeg(8, 8));
    EXPECT_EQ(registry.LoadFromFile(dir.File("about.jpeg")).Width(), 8);
}

TEST(PictureJpegTest, BrokenFilesFailCleanly) {
    const ByteVector good = MakeJpeg(64, 64);
    ByteVector huge = good;
    SetJpegSize(huge, 20000, 30000);
    ByteVector wrongMarker = good;
    wrongMarker[1] = 0xC4;
    struct Case {
        const char* name;
        ByteVector bytes;
        std::string messageStart;
    };
    const Case cases[] = {
        {"not a JPEG", ByteVector{'G', 'I', 'F', '8', '9', 'a', 0, 0}, "JPEG error: "},
        {"empty", ByteVector{}, "JPEG error: "},
        {"no start of image", wrongMarker, "JPEG error: "},
        {"only the first bytes", ByteVector(good.begin(), good.begin() + 30), "JPEG error: "},
        {"header too large", huge, "JPEG image too large (20000 x 30000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryReadStream stream(c.bytes.data(), c.bytes.size());
        try {
            DecodeJPEG(stream);
            ADD_FAILURE() << "no error";
        } catch (const EJPEGException& e) {
            if (c.messageStart.back() == ' ') {
                EXPECT_EQ(e.Message().substr(0, c.messageStart.size()), c.messageStart) << e.Message();
                EXPECT_GT(e.Message().size(), c.messageStart.size() + 5) << "libjpeg's reason follows";
            } else {
                EXPECT_EQ(e.Message(), c.messageStart);
            }
        }
    }

    // A file cut in its image data still shows what it holds.
    const auto scan = std::search(good.begin(), good.end(), kStartOfScan.begin(), kStartOfScan.end());
    ASSERT_NE(scan, good.end());
    const ByteVector cut(good.begin(), scan + (good.end() - scan) / 2);
    MemoryReadStream stream(cut.data(), cut.size());
    EXPECT_EQ(DecodeJPEG(stream).Width(), 64);
}

// A stream that fails in the middle: its own error reaches the caller, not a libjpeg one.
class FailingStream : public ReadStream {
public:
    explicit FailingStream(const ByteVector& bytes) : bytes_(bytes) {}
    std::size_t Read(void* buffer, std::size_t count) override {
        // The first call hands over at most 40 bytes and the second throws, so the failure comes
        // with decoding under way.
        if (given_) throw EReadError("Stream read error");
        given_ = true;
        const std::size_t n = std::min(count, std::size_t{40});
        std::memcpy(buffer, bytes_.data(), n);
        return n;
    }

private:
    // Held by reference, so the bytes must outlive the stream.
    const ByteVector& bytes_;
    bool given_ = false;
};

// A header that asks for far more picture than its file could ever code is a file cut short: refused with libjpeg's
// message for one, before the picture's memory is taken. Flat pictures, the ones that code smallest, still decode.
TEST(PictureJpegTest, APictureFarLargerThanItsFileCanHoldIsRefused) {
    const ByteVector flat = MakeJpeg(2000, 2000);
    const std::uint64_t pictureBytes = 2000 * 2000 * 3;
    ASSERT_GT(pictureBytes / flat.size(), 100u) << "the flat picture is not flat enough to show anything";
    MemoryReadStream whole(flat.data(), flat.size());
    EXPECT_EQ(DecodeJPEG(whole).Height(), 2000);

    ByteVector headerOnly = MakeJpeg(64, 64);
    const auto scan = std::search(headerOnly.begin(), headerOnly.end(), kStartOfScan.begin(), kStartOfScan.end());
    ASSERT_NE(scan, headerOnly.end());
    headerOnly.erase(scan + 16, headerOnly.end());
    SetJpegSize(headerOnly, 6144, 6168);
    MemoryReadStream stream(headerOnly.data(), headerOnly.size());
    try {
        DecodeJPEG(stream);
        ADD_FAILURE() << "no error";
    } catch (const EJPEGException& e) {
        EXPECT_EQ(e.Message(), "JPEG error: Premature end of JPEG file");
    }
}

TEST(PictureJpegTest, StreamFailureIsPassedOn) {
    const ByteVector good = MakeJpeg(16, 16);
    FailingStream stream(good);
    EXPECT_THROW(DecodeJPEG(stream), EReadError);
}

#else

TEST(PictureJpegTest, WithoutTheLibraryFailsWithAMessage) {
    MemoryReadStream stream(nullptr, 0);
    EXPECT_THROW(DecodeJPEG(stream), EJPEGException);
}

#endif

}  // namespace
}  // namespace morvex
