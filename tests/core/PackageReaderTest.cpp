#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "package/PackageReader.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "support/FileBytes.h"
#include "support/PackageWriter.h"
#include "support/PeakMemory.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::Bytes;
using test::Field;
using test::FieldAt;
using test::Package;
using test::PackageBytes;
using test::PackageContent;
using test::StringTag;
using test::TempDir;

// What a read ended with, class and message, so that a table can name the expected failure in one string.
const std::string kOk;
const std::string kReadError = "EReadError: Stream read error";
const std::string kInvalidValue = "EReadError: Invalid property value";
// A negative blob length: the package named as damaged, the reader's fixed text as the cause. The tables hold this
// mark; NamingPackage gives the whole message for the file read.
const std::string kNoMemory = "EOutOfMemory: a negative length";

std::string NamingPackage(const std::string& failure, const std::string& package) {
    if (failure != kNoMemory) return failure;
    return "EOutOfMemory: Пакет " + package +
           " повреждён: длина блока данных в нём меньше нуля (Out of memory while expanding memory stream). Соберите "
           "пакет заново.";
}

// Runs the call and drops its result; callers that need the value assign it inside their lambda.
// C++ takes the first handler that matches, so the specific classes stand before Exception and
// std::exception. With a general one first, a derived error would be reported under the wrong name
// and the tables would no longer match.
template <typename Read>
std::string Outcome(Read read) {
    try {
        read();
        return kOk;
    } catch (const EOutOfMemory& e) {
        return "EOutOfMemory: " + e.Message();
    } catch (const EFOpenError& e) {
        return "EFOpenError: " + e.Message();
    } catch (const EReadError& e) {
        return "EReadError: " + e.Message();
    } catch (const Exception& e) {
        return "Exception: " + e.Message();
    } catch (const std::exception& e) {
        return std::string("std::exception: ") + e.what();
    }
}

// Takes ints so that tags, numbers and characters can stand in one list; each is cut to its low
// eight bits.
Bytes Raw(std::initializer_list<int> bytes) {
    Bytes out;
    for (int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

// The i * 131 part alone would repeat every 256 bytes, and blocks of 4096 would then look alike.
// The i / 251 part shifts it: with seed 0, byte 0 is 0, byte 256 is 1 and byte 4096 is 16. A block
// that is skipped, doubled or out of place therefore shows up in a comparison.
Bytes Pattern(std::size_t size, unsigned seed = 0) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 131 + seed * 7 + i / 251) & 0xFF);
    return bytes;
}

// Built from a range rather than a C string, so zero bytes inside survive.
std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class PackageReaderTest : public testing::Test {
protected:
    std::string Save(const PackageBytes& writer, const std::string& name = "values.morvex") {
        writer.Save(dir_.File(name));
        return dir_.File(name);
    }
    std::string Save(const Bytes& bytes, const std::string& name = "values.morvex") {
        return Save(PackageBytes().Raw(bytes), name);
    }
    std::string Save(const Package& package, const std::string& name = "package.morvex") {
        package.Save(dir_.File(name));
        return dir_.File(name);
    }

    TempDir dir_;
};

// ---- Single values. Every case that succeeds is followed by a byte 9 read as a Boolean, then the end of the file:
// that shows the value consumed exactly its own bytes.

constexpr std::uint8_t kSentinel = 9;

// An empty failure marks a case that must succeed and have its value compared. Otherwise the value
// is only a placeholder and is never looked at.
template <typename Value>
struct ValueCase {
    const char* name;
    Bytes bytes;
    Value value;
    std::string failure;
};

template <typename Value, typename Read>
void CheckValueCases(const std::string& path, const std::vector<ValueCase<Value>>& cases, Read read) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = c.bytes;
        if (c.failure.empty()) bytes.push_back(kSentinel);
        PackageBytes().Raw(bytes).Save(path);
        PackageReader reader(path);
        Value value{};
        ASSERT_EQ(Outcome([&] { value = read(reader); }), c.failure);
        if (!c.failure.empty()) continue;
        EXPECT_EQ(value, c.value);
        EXPECT_TRUE(reader.ReadBoolean()) << "the value did not consume exactly its own bytes";
        EXPECT_EQ(Outcome([&] { reader.ReadBoolean(); }), kReadError);
    }
}

TEST_F(PackageReaderTest, IntegersInEveryFormAndTheirFailures) {
    // The tag gives the width: one, two or four bytes, lowest byte first and signed, so 34 12
    // after tag 3 is 0x1234 and FF after tag 2 is -1. Several wrong tags are followed by enough
    // bytes for any width, so a shortage can't be the cause of their failure. Others, such as 8
    // and 255, stand alone: the tag must be judged before any payload is asked for.
    const std::vector<ValueCase<std::int32_t>> cases = {
        {"tag 2, 0x80", Raw({2, 0x80}), -128, kOk},
        {"tag 2, 0x7F", Raw({2, 0x7F}), 127, kOk},
        {"tag 2, 0xFF", Raw({2, 0xFF}), -1, kOk},
        {"tag 3, 00 80", Raw({3, 0x00, 0x80}), -32768, kOk},
        {"tag 3, FF 7F", Raw({3, 0xFF, 0x7F}), 32767, kOk},
        {"tag 3, 34 12", Raw({3, 0x34, 0x12}), 0x1234, kOk},
        {"tag 4, FF FF FF FF", Raw({4, 0xFF, 0xFF, 0xFF, 0xFF}), -1, kOk},
        {"tag 4, 00 00 00 80", Raw({4, 0x00, 0x00, 0x00, 0x80}), INT32_MIN, kOk},
        {"tag 4, 78 56 34 12", Raw({4, 0x78, 0x56, 0x34, 0x12}), 0x12345678, kOk},
        {"empty file", Raw({}), 0, kReadError},
        {"tag 2 without payload", Raw({2}), 0, kReadError},
        {"tag 3 with one byte", Raw({3, 0x01}), 0, kReadError},
        {"tag 4 with three bytes", Raw({4, 1, 2, 3}), 0, kReadError},
        {"tag 0", Raw({0, 0, 0, 0, 0}), 0, kInvalidValue},
        {"tag 1", Raw({1, 0, 0, 0, 0}), 0, kInvalidValue},
        {"tag 5", Raw({5, 0, 0, 0, 0}), 0, kInvalidValue},
        {"string tag 6", Raw({6, 1, 'a'}), 0, kInvalidValue},
        {"false tag 8", Raw({8}), 0, kInvalidValue},
        {"true tag 9", Raw({9}), 0, kInvalidValue},
        {"string tag 12", Raw({12, 0, 0, 0, 0}), 0, kInvalidValue},
        {"tag 255", Raw({255}), 0, kInvalidValue},
    };
    CheckValueCases(dir_.File("integer.morvex"), cases, [](PackageReader& r) { return r.ReadInteger(); });
}

TEST_F(PackageReaderTest, StringsInEveryFormAndTheirFailures) {
    const Bytes text255(255, 'x');
    const Bytes text300 = Pattern(300);
    // "Привет" in Windows-1251, as the package's 8-bit strings hold it.
    const std::string privet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
    const std::string privet = "Привет";
    auto w = [] { return PackageBytes(); };
    const std::vector<ValueCase<std::string>> cases = {
        {"tag 6, length 0", Raw({6, 0}), "", kOk},
        {"tag 6, abc", Raw({6, 3, 'a', 'b', 'c'}), "abc", kOk},
        {"tag 6, 255 bytes", w().Byte(6).Byte(255).Raw(text255).ToBytes(), Text(text255), kOk},
        {"tag 6, Windows-1251 read", w().ShortString(privet1251).ToBytes(), privet, kOk},
        {"tag 12, length 3", Raw({12, 3, 0, 0, 0, 'a', 'b', 'c'}), "abc", kOk},
        {"tag 12, length 0", Raw({12, 0, 0, 0, 0}), "", kOk},
        {"tag 12, 300 bytes", w().LongString(Text(text300)).ToBytes(), Windows1251ToUtf8(Text(text300)), kOk},
        {"tag 12, zero byte inside", Raw({12, 3, 0, 0, 0, 'a', 0, 'b'}), std::string("a\0b", 3), kOk},
        {"tag 12, Windows-1251 read", w().LongString(privet1251).ToBytes(), privet, kOk},
        {"tag 18, Cyrillic", w().WideString(u"Привет").ToBytes(), privet, kOk},
        {"tag 18, Latin and digits", w().WideString(u"Unit 42").ToBytes(), "Unit 42", kOk},
        {"tag 18, a character Windows-1251 lacks is kept", w().WideString(u"A\u4E2DB\U0001F600").ToBytes(),
         "A\u4E2DB\U0001F600", kOk},
        {"tag 18, length 0", Raw({18, 0, 0, 0, 0}), "", kOk},
        {"tag 20, Cyrillic", w().Utf8String("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82").ToBytes(), privet, kOk},
        {"tag 20, ASCII", w().Utf8String("plain").ToBytes(), "plain", kOk},
        {"tag 20, three-byte euro sign", w().Utf8String("\xE2\x82\xAC").ToBytes(), "\u20AC", kOk},
        {"tag 20, length 0", Raw({20, 0, 0, 0, 0}), "", kOk},
        {"tag 20, two-byte sequence cut by the end", w().Utf8String("ab\xD0").ToBytes(), "", kOk},
        {"tag 20, three-byte sequence cut by the end", w().Utf8String("ab\xE2\x82").ToBytes(), "", kOk},
        {"tag 20, second byte of the wrong form", w().Utf8String("\xD0\x41xyz").ToBytes(), "", kOk},
        {"tag 20, third byte of the wrong form", w().Utf8String("\xE2\x82\x41z").ToBytes(), "", kOk},
        {"tag 20, broken after good text", w().Utf8String("\xD0\x9F ok \xD1").ToBytes(), "", kOk},
        {"empty file", Raw({}), "", kReadError},
        {"tag 6 with two of five bytes", Raw({6, 5, 'a', 'b'}), "", kReadError},
        {"tag 6 without length", Raw({6}), "", kReadError},
        {"tag 12 with two length bytes", Raw({12, 3, 0}), "", kReadError},
        {"tag 12 with three of ten bytes", Raw({12, 10, 0, 0, 0, 'a', 'b', 'c'}), "", kReadError},
        {"tag 12, length far beyond the file", w().Byte(12).RawInt32(INT32_MAX).Raw(Pattern(64)).ToBytes(), "",
         kReadError},
        {"tag 18 with three of four bytes", Raw({18, 2, 0, 0, 0, 'a', 0, 'b'}), "", kReadError},
        {"tag 18, length far beyond the file", w().Byte(18).RawInt32(INT32_MAX).Raw(Pattern(64)).ToBytes(), "",
         kReadError},
        {"tag 18, length just beyond the file", Raw({18, 3, 0, 0, 0, 'a', 0, 'b', 0, 'c'}), "", kReadError},
        {"tag 20, length far beyond the file", w().Byte(20).RawInt32(INT32_MAX).Raw(Pattern(64)).ToBytes(), "",
         kReadError},
        {"tag 12, length -1", w().Byte(12).RawInt32(-1).Raw(Pattern(8)).ToBytes(), "", kInvalidValue},
        {"tag 12, lowest length", w().Byte(12).RawInt32(INT32_MIN).Raw(Pattern(8)).ToBytes(), "", kInvalidValue},
        {"tag 18, length -1", w().Byte(18).RawInt32(-1).Raw(Pattern(8)).ToBytes(), "", kInvalidValue},
        {"tag 20, length -1", w().Byte(20).RawInt32(-1).Raw(Pattern(8)).ToBytes(), "", kInvalidValue},
        {"integer tag 2", Raw({2, 5}), "", kInvalidValue},
        {"integer tag 4", Raw({4, 5, 0, 0, 0}), "", kInvalidValue},
        {"false tag 8", Raw({8}), "", kInvalidValue},
        {"true tag 9", Raw({9}), "", kInvalidValue},
        {"tag 0", Raw({0, 0}), "", kInvalidValue},
        {"tag 7", Raw({7, 0}), "", kInvalidValue},
        {"tag 13", Raw({13, 0, 0, 0, 0}), "", kInvalidValue},
        {"tag 19", Raw({19, 0, 0, 0, 0}), "", kInvalidValue},
        {"tag 21", Raw({21, 0, 0, 0, 0}), "", kInvalidValue},
    };
    CheckValueCases(dir_.File("string.morvex"), cases, [](PackageReader& r) { return r.ReadString(); });
}

TEST_F(PackageReaderTest, BooleanTakesAnyByteAndOnlyThatByte) {
    // Only 9 is true, and no other byte is an error. Tag 4 would announce four more bytes to
    // ReadInteger, but here nothing after it is taken, so the sentinel comes next.
    const std::vector<ValueCase<bool>> cases = {
        {"byte 9", Raw({9}), true, kOk},
        {"byte 8", Raw({8}), false, kOk},
        {"integer tag 4 with no payload taken", Raw({4}), false, kOk},
        {"byte 0", Raw({0}), false, kOk},
        {"byte 1", Raw({1}), false, kOk},
        {"byte 255", Raw({255}), false, kOk},
        {"empty file", Raw({}), false, kReadError},
    };
    CheckValueCases(dir_.File("boolean.morvex"), cases, [](PackageReader& r) { return r.ReadBoolean(); });
}

TEST_F(PackageReaderTest, BlobsAndTheirFailures) {
    auto w = [] { return PackageBytes(); };
    const Bytes bytes300 = Pattern(300);
    const std::vector<ValueCase<Bytes>> cases = {
        {"length 0", Raw({2, 0}), Bytes{}, kOk},
        {"tag 2 length", w().Blob("hello").ToBytes(), test::ToBytes("hello"), kOk},
        {"tag 3 length", w().Blob(bytes300).ToBytes(), bytes300, kOk},
        {"tag 4 length, short blob", Raw({4, 3, 0, 0, 0, 'a', 'b', 'c'}), test::ToBytes("abc"), kOk},
        {"tag 3 length 0", Raw({3, 0, 0}), Bytes{}, kOk},
        {"empty file", Raw({}), Bytes{}, kReadError},
        {"length cut", Raw({4, 3, 0}), Bytes{}, kReadError},
        {"two of five bytes", Raw({2, 5, 'a', 'b'}), Bytes{}, kReadError},
        {"length far beyond the file", w().Int32(INT32_MAX).Raw(Pattern(1000)).ToBytes(), Bytes{}, kReadError},
        {"length one beyond the file", w().Int16(1001).Raw(Pattern(1000)).ToBytes(), Bytes{}, kReadError},
        {"length -1", w().Int8(-1).Raw(Pattern(8)).ToBytes(), Bytes{}, kNoMemory},
        {"lowest length", w().Int32(INT32_MIN).Raw(Pattern(8)).ToBytes(), Bytes{}, kNoMemory},
        {"string tag for the length", Raw({6, 1, 'a'}), Bytes{}, kInvalidValue},
        {"tag 9 for the length", Raw({9, 0}), Bytes{}, kInvalidValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = c.bytes;
        if (c.failure.empty()) bytes.push_back(kSentinel);
        const std::string path = Save(bytes);
        PackageReader reader(path);
        Bytes buffer = test::ToBytes("left over from an earlier blob");
        ASSERT_EQ(Outcome([&] { reader.ReadBlob(buffer); }), NamingPackage(c.failure, path));
        if (!c.failure.empty()) {
            EXPECT_LT(buffer.capacity(), 4096u) << "a failing length must not be allocated";
            continue;
        }
        EXPECT_EQ(buffer, c.value);
        EXPECT_TRUE(reader.ReadBoolean()) << "the blob did not consume exactly its own bytes";
        EXPECT_EQ(Outcome([&] { reader.ReadBoolean(); }), kReadError);
    }
}

// The file names in the test's folder, to see that nothing was left beside a blob's file.
std::vector<std::string> FolderNames(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order. Sorted by byte value, the capitals of
    // "UNIT_HIGH.cas" come before "values.morvex", and the expected lists below are written in
    // that order.
    std::sort(names.begin(), names.end());
    return names;
}

// Blobs for the readers that pass a blob on in pieces: empty, short, one of several pieces whose first bytes come from
// the read-ahead, and the failures, which must come before any piece.
std::vector<ValueCase<Bytes>> PiecewiseBlobCases() {
    auto w = [] { return PackageBytes(); };
    const Bytes big = Pattern((1 << 20) * 2 + 12345, 3);  // three pieces beyond the read-ahead
    return {
        {"length 0", Raw({2, 0}), Bytes{}, kOk},
        {"short blob, all in the read-ahead", w().Blob("hello").ToBytes(), test::ToBytes("hello"), kOk},
        {"big blob, its first bytes from the read-ahead", w().Blob(big).ToBytes(), big, kOk},
        {"cut blob", Raw({2, 5, 'a', 'b'}), Bytes{}, kReadError},
        {"cut big blob", w().Int32(static_cast<std::int32_t>(big.size()) + 1).Raw(big).ToBytes(), Bytes{}, kReadError},
        {"length -1", w().Int8(-1).Raw(Pattern(8)).ToBytes(), Bytes{}, kNoMemory},
        {"string tag for the length", Raw({6, 1, 'a'}), Bytes{}, kInvalidValue},
    };
}

// Each case finds a file of the blob's name from an earlier package: a blob that fails must not leave it to pass for
// its own.
TEST_F(PackageReaderTest, BlobsCopiedToFilesHoldExactlyTheirBytesOrLeaveNoFile) {
    const std::vector<ValueCase<Bytes>> cases = PiecewiseBlobCases();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = c.bytes;
        if (c.failure.empty()) bytes.push_back(kSentinel);
        const std::string path = Save(bytes);
        const std::string target = dir_.File("UNIT_HIGH.cas");
        test::WriteBytes(target, "an earlier package's model");
        PackageReader reader(path);
        ASSERT_EQ(Outcome([&] { reader.ReadBlobToFile(target); }), NamingPackage(c.failure, path));
        if (!c.failure.empty()) {
            EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{"values.morvex"}) << "a failing blob leaves no file";
            continue;
        }
        EXPECT_EQ(FolderNames(dir_), (std::vector<std::string>{"UNIT_HIGH.cas", "values.morvex"}));
        EXPECT_EQ(test::ReadBytes(target), Text(c.value));
        EXPECT_TRUE(reader.ReadBoolean()) << "the blob did not consume exactly its own bytes";
    }
}

// Pieces joined in order are the blob; none is larger than a MiB, all but the read-ahead's share one buffer, and a
// length the file cannot hold fails before the first piece.
TEST_F(PackageReaderTest, BlobsInPiecesAreTheirBytesInOrderThroughOneBuffer) {
    const std::vector<ValueCase<Bytes>> cases = PiecewiseBlobCases();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = c.bytes;
        if (c.failure.empty()) bytes.push_back(kSentinel);
        const std::string path = Save(bytes);
        PackageReader reader(path);
        Bytes joined;
        std::vector<const std::uint8_t*> buffers;
        const auto take = [&](const std::uint8_t* piece, std::size_t size) {
            EXPECT_GT(size, 0u);
            EXPECT_LE(size, std::size_t{1} << 20);
            joined.insert(joined.end(), piece, piece + size);
            buffers.push_back(piece);
        };
        ASSERT_EQ(Outcome([&] { reader.ReadBlobInPieces(take); }), NamingPackage(c.failure, path));
        if (!c.failure.empty()) {
            EXPECT_TRUE(joined.empty()) << "a length the file cannot hold must fail before any piece";
            continue;
        }
        EXPECT_EQ(joined, c.value);
        const std::set<const std::uint8_t*> fromTheFile(buffers.begin() + (buffers.empty() ? 0 : 1), buffers.end());
        EXPECT_LE(fromTheFile.size(), 1u) << "past the read-ahead's share, every piece comes from one buffer";
        EXPECT_TRUE(reader.ReadBoolean()) << "the blob did not consume exactly its own bytes";
    }
}

TEST_F(PackageReaderTest, BlobToAFileThatCannotBeCreatedNamesIt) {
    const std::string path = Save(PackageBytes().Blob("abc"));
    PackageReader reader(path);
    const std::string target = dir_.File("missing") + "\\UNIT_INFO_0.TGA";
    EXPECT_EQ(Outcome([&] { reader.ReadBlobToFile(target); }), "Exception: Cannot create file " + target);
}

// The package is long enough when it is opened and shrinks while its blob is copied, as when the disk fails under
// it: the copy stops with the read error, and neither the part copied nor the earlier file of that name is left.
TEST_F(PackageReaderTest, AReadErrorInTheMiddleOfABlobLeavesNoFile) {
#ifdef _WIN32
    GTEST_SKIP() << "an open package cannot be cut by anyone else on Windows";
#else
    const Bytes big = Pattern(3 * (1 << 20), 5);  // pieces of it are on the disk before the read fails
    const std::string path = Save(PackageBytes().Blob(big).Boolean(true));
    const std::string target = dir_.File("UNIT_TEXTURE_romans.TGA.DDS");
    test::WriteBytes(target, "an earlier package's texture");
    PackageReader reader(path);
    std::filesystem::resize_file(path, 2 * (1 << 20));
    EXPECT_EQ(Outcome([&] { reader.ReadBlobToFile(target); }), kReadError);
    EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{"values.morvex"});
#endif
}

TEST_F(PackageReaderTest, OneBufferServesEveryBlobInTurn) {
    const Bytes big = Pattern(20000, 1);
    const std::string path = Save(PackageBytes().Blob(big).Blob("ab").Blob(Bytes{}).Blob(big).Blob("xyz"));
    PackageReader reader(path);
    Bytes buffer;
    reader.ReadBlob(buffer);
    EXPECT_EQ(buffer, big);
    reader.ReadBlob(buffer);
    EXPECT_EQ(buffer, test::ToBytes("ab"));
    reader.ReadBlob(buffer);
    EXPECT_TRUE(buffer.empty());
    reader.ReadBlob(buffer);
    EXPECT_EQ(buffer, big);
    reader.ReadBlob(buffer);
    EXPECT_EQ(buffer, test::ToBytes("xyz"));
}

// Values laid across the edges of the 4096-byte read-ahead blocks at every alignment: a four-byte Integer straddling
// the first edge, a long string, blobs larger than a block that start in the middle of one, and a blob of exactly one
// block.
TEST_F(PackageReaderTest, ValuesSpanningBlockEdges) {
    const std::string text = Text(Pattern(300, 2));
    const Bytes blob9000 = Pattern(9000, 3);
    const Bytes blob5000 = Pattern(5000, 4);
    const Bytes blob4096 = Pattern(4096, 5);
    std::vector<std::size_t> fillerSizes = {3, 4 * 4096 - 7};
    for (std::size_t size = 4084; size <= 4100; ++size) fillerSizes.push_back(size);
    for (std::size_t fillerSize : fillerSizes) {
        SCOPED_TRACE("filler of " + std::to_string(fillerSize) + " bytes");
        // A tag 3 blob length takes three bytes, so the Integer after it starts at offset fillerSize.
        const Bytes filler = Pattern(fillerSize - 3, 6);
        const std::string path = Save(PackageBytes()
                                          .Int16(static_cast<std::int16_t>(filler.size()))
                                          .Raw(filler)
                                          .Int32(0x12345678)
                                          .LongString(text)
                                          .Blob(blob9000)
                                          .WideString(u"Привет")
                                          .Blob(blob5000)
                                          .Int16(-2)
                                          .Blob(blob4096)
                                          .Boolean(true)
                                          .Int8(-5));
        PackageReader reader(path);
        Bytes buffer;
        reader.ReadBlob(buffer);
        EXPECT_EQ(buffer, filler);
        EXPECT_EQ(reader.ReadInteger(), 0x12345678);
        EXPECT_EQ(reader.ReadString(), Windows1251ToUtf8(text));
        reader.ReadBlob(buffer);
        EXPECT_EQ(buffer, blob9000);
        EXPECT_EQ(reader.ReadString(), "Привет");
        reader.ReadBlob(buffer);
        EXPECT_EQ(buffer, blob5000);
        EXPECT_EQ(reader.ReadInteger(), -2);
        reader.ReadBlob(buffer);
        EXPECT_EQ(buffer, blob4096);
        EXPECT_TRUE(reader.ReadBoolean());
        EXPECT_EQ(reader.ReadInteger(), -5);
        EXPECT_EQ(Outcome([&] { reader.ReadBoolean(); }), kReadError);
    }
}

// A blob cut in a later block than the one it starts in fails only when its bytes run out; all before it is read.
TEST_F(PackageReaderTest, BlobCutSeveralBlocksOnFails) {
    PackageBytes writer;
    writer.Int8(7).Int32(50000).Raw(Pattern(30000));
    PackageReader reader(Save(writer));
    EXPECT_EQ(reader.ReadInteger(), 7);
    Bytes buffer;
    EXPECT_EQ(Outcome([&] { reader.ReadBlob(buffer); }), kReadError);
}

// ---- Whole packages, read field by field as the scan and the details view do.

struct ReadBack {
    std::string formatTag, headerString;
    std::vector<std::int32_t> headerIntegers, integerList;
    std::vector<std::string> texts;  // UnitTitle to Comment, then the four ExtraStrings
    std::vector<std::int32_t> extraIntegers;
    // The counts are kept as they were read, apart from the vectors' sizes: a count of -3 gives no
    // entries, and only this field still shows it.
    std::int32_t cardSetCount = 0;
    std::vector<test::CardSet> cardSets;
    Bytes modelData;
    std::int32_t textureCount = 0;
    std::vector<test::TextureEntry> textures;
    std::string modelName, skeletonName;
    bool flag = false;
    std::vector<std::string> modelEntryLines, unitEntryLines, unitNameLines;
    // Adds up every blob's length, so a read that drops the contents can still be checked for
    // completeness.
    std::uint64_t blobBytes = 0;
};

// Reads the whole layout; `at` names the field being read, so after a failure it names the field that failed.
// keepBlobs false reads every blob into the one buffer and only counts its bytes.
ReadBack ReadWholePackage(PackageReader& reader, FieldAt& at, bool keepBlobs = true) {
    // The calls below are the package's layout, and nothing in the file would reveal a wrong order
    // except bad values or a failing tag. Failures are not caught here: they leave through the
    // exception, and the caller's `at` keeps the field that was set last.
    ReadBack r;
    Bytes buffer;
    // Sets `at` before the read, so a failure finds it already pointing at this blob. The result
    // is a copy, because the next blob reuses the buffer.
    auto blob = [&](Field field, int index) {
        at = {field, index};
        reader.ReadBlob(buffer);
        r.blobBytes += buffer.size();
        return keepBlobs ? buffer : Bytes{};
    };
    auto string = [&](Field field, int index = 0) {
        at = {field, index};
        return reader.ReadString();
    };
    // A list is a count followed by that many strings. `at` stays on the list throughout, so a
    // failure in any line is reported as the list's field.
    auto lines = [&](Field field) {
        at = {field, 0};
        std::vector<std::string> result;
        const std::int32_t count = reader.ReadInteger();
        for (std::int32_t i = 0; i < count; ++i) result.push_back(reader.ReadString());
        return result;
    };
    r.formatTag = string(Field::FormatTag);
    r.headerString = string(Field::HeaderString);
    at = {Field::HeaderIntegers, 0};
    for (int i = 0; i < 5; ++i) r.headerIntegers.push_back(reader.ReadInteger());
    at = {Field::IntegerList, 0};
    // This is the highest index, not a count, hence the `<=` in the loop: 2 means three Integers,
    // 0 means one, and -1 or anything lower means none.
    const std::int32_t high = reader.ReadInteger();
    for (std::int32_t i = 0; i <= high; ++i) r.integerList.push_back(reader.ReadInteger());
    // The captions and the four extra strings go into one vector, in an order that
    // ExpectMatchesContent repeats. A change to one needs the same change in the other.
    for (Field field : {Field::UnitTitle, Field::SourceMod, Field::UnitAuthor, Field::PackAuthor, Field::UnitVersion,
                        Field::Comment}) {
        r.texts.push_back(string(field));
    }
    at = {Field::ExtraStrings, 0};
    for (int i = 0; i < 4; ++i) r.texts.push_back(reader.ReadString());
    at = {Field::ExtraIntegers, 0};
    for (int i = 0; i < 5; ++i) r.extraIntegers.push_back(reader.ReadInteger());
    at = {Field::CardSetCount, 0};
    r.cardSetCount = reader.ReadInteger();
    // A zero or negative count skips the loop, and the model's blob is then expected straight
    // after the count.
    for (int k = 0; k < r.cardSetCount; ++k) {
        test::CardSet set;
        set.name = string(Field::CardSetName, k);
        set.infoCard = blob(Field::InfoCard, k);
        set.unitCard = blob(Field::UnitCard, k);
        r.cardSets.push_back(set);
    }
    r.modelData = blob(Field::ModelData, 0);
    at = {Field::TextureCount, 0};
    r.textureCount = reader.ReadInteger();
    for (int k = 0; k < r.textureCount; ++k) {
        test::TextureEntry entry;
        entry.faction = string(Field::TextureFaction, k);
        entry.data = blob(Field::TextureData, k);
        r.textures.push_back(entry);
    }
    r.modelName = string(Field::ModelName);
    r.skeletonName = string(Field::SkeletonName);
    at = {Field::Flag, 0};
    r.flag = reader.ReadBoolean();
    r.modelEntryLines = lines(Field::ModelEntryLines);
    r.unitEntryLines = lines(Field::UnitEntryLines);
    r.unitNameLines = lines(Field::UnitNameLines);
    return r;
}

// For packages that should read completely: the position is thrown away, and a failure leaves as
// an exception that ends the calling test.
ReadBack ReadWholePackage(const std::string& path) {
    PackageReader reader(path);
    FieldAt at{Field::FormatTag, 0};
    return ReadWholePackage(reader, at);
}

// Where reading the whole package stopped: the field and the failure, or kOk.
struct Stop {
    FieldAt at;
    std::string failure;
};
Stop ReadUntilFailure(const std::string& path) {
    PackageReader reader(path);
    Stop stop{{Field::FormatTag, 0}, kOk};
    // `stop.at` goes in by reference, so it survives the exception and still names the failing
    // field. After a complete read it names the last list.
    stop.failure = Outcome([&] { ReadWholePackage(reader, stop.at); });
    return stop;
}

// As text, two positions can be compared with one EXPECT_EQ and are readable when they differ.
std::string Describe(FieldAt at) {
    return "field " + std::to_string(static_cast<int>(at.field)) + " #" + std::to_string(at.index);
}

// The two raw counts are not compared here, so a test that sets them apart from the lists has to
// check them itself.
void ExpectMatchesContent(const ReadBack& r, const PackageContent& content) {
    EXPECT_EQ(r.formatTag, content.formatTag);
    EXPECT_EQ(r.headerString, content.headerString);
    EXPECT_EQ(r.headerIntegers,
              std::vector<std::int32_t>(content.headerIntegers.begin(), content.headerIntegers.end()));
    EXPECT_EQ(r.integerList, content.integerList);
    const std::vector<std::string> texts = {content.unitTitle,       content.sourceMod,       content.unitAuthor,
                                            content.packAuthor,      content.unitVersion,     content.comment,
                                            content.extraStrings[0], content.extraStrings[1], content.extraStrings[2],
                                            content.extraStrings[3]};
    EXPECT_EQ(r.texts, texts);
    EXPECT_EQ(r.extraIntegers, std::vector<std::int32_t>(content.extraIntegers.begin(), content.extraIntegers.end()));
    // The loop takes its limit from what was read and indexes the expected sets with it, so
    // differing sizes have to stop here. The ASSERT leaves only this function; the test that
    // called it goes on.
    ASSERT_EQ(r.cardSets.size(), content.cardSets.size());
    for (std::size_t k = 0; k < r.cardSets.size(); ++k) {
        EXPECT_EQ(r.cardSets[k].name, content.cardSets[k].name);
        EXPECT_EQ(r.cardSets[k].infoCard, content.cardSets[k].infoCard);
        EXPECT_EQ(r.cardSets[k].unitCard, content.cardSets[k].unitCard);
    }
    EXPECT_EQ(r.modelData, content.modelData);
    ASSERT_EQ(r.textures.size(), content.textures.size());
    for (std::size_t k = 0; k < r.textures.size(); ++k) {
        EXPECT_EQ(r.textures[k].faction, content.textures[k].faction);
        EXPECT_EQ(r.textures[k].data, content.textures[k].data);
    }
    EXPECT_EQ(r.modelName, content.modelName);
    EXPECT_EQ(r.skeletonName, content.skeletonName);
    EXPECT_EQ(r.flag, content.flag);
    EXPECT_EQ(r.modelEntryLines, content.modelEntryLines);
    EXPECT_EQ(r.unitEntryLines, content.unitEntryLines);
    EXPECT_EQ(r.unitNameLines, content.unitNameLines);
}

PackageContent RichContent() {
    PackageContent content;
    content.headerIntegers = {0, -1, 128, -32769, INT32_MAX};
    content.integerList = {7, -300, 70000};
    // Russian texts, which the 8-bit forms hold in Windows-1251.
    content.unitTitle = "Тест unit";
    content.sourceMod = "Римляне";
    content.unitAuthor = "Автор";
    content.comment = std::string(400, 'c');  // beyond the 255 bytes of a tag 6 string
    content.extraStrings = {"e1", "", "e3", "Т"};
    content.extraIntegers = {1, -2, 3, -4, 5};
    content.cardSets = {{"romans_julii", Pattern(700, 1), Pattern(90, 2)}, {"gauls", Pattern(5000, 3), Bytes{}}};
    content.modelData = Pattern(12000, 4);
    content.textures = {{"romans_julii", Pattern(3000, 5)}, {"gauls", Bytes{}}, {"галлы", Pattern(1, 6)}};
    content.flag = false;
    content.modelEntryLines = {"type test_unit", "", "тип"};
    content.unitEntryLines = {};
    content.unitNameLines = {"{test_unit}Тест"};
    return content;
}

TEST_F(PackageReaderTest, ReadsAWholePackageFieldByFieldInEveryStringForm) {
    for (StringTag tag : {StringTag::Auto, StringTag::Long, StringTag::Wide, StringTag::Utf8}) {
        SCOPED_TRACE("string tag form " + std::to_string(static_cast<int>(tag)));
        PackageContent content = RichContent();
        // The expected texts stay the same for every form. The wide and UTF-8 forms therefore have
        // to come back as the same Windows-1251 bytes that were put in.
        content.stringTag = tag;
        ExpectMatchesContent(ReadWholePackage(Save(Package(content))), content);
    }
}

TEST_F(PackageReaderTest, DefaultPackageReadsBack) {
    const PackageContent content;
    ExpectMatchesContent(ReadWholePackage(Save(Package(content))), content);
}

TEST_F(PackageReaderTest, IntegerListHighestIndex) {
    const struct {
        const char* name;
        // Left unset, the highest index follows from the list: none gives -1 and one gives 0. Only
        // the -5 case states it outright, since no list could produce it.
        std::optional<std::int32_t> high;
        std::vector<std::int32_t> list;
    } cases[] = {
        {"H = -1, UnitTitle follows at once", std::nullopt, {}},
        {"H = 0, one Integer", std::nullopt, {77}},
        {"H = -5, nothing follows", -5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackageContent content;
        content.integerListHigh = c.high;
        content.integerList = c.list;
        ExpectMatchesContent(ReadWholePackage(Save(Package(content))), content);
    }
}

TEST_F(PackageReaderTest, NegativeCountsMeanNoEntries) {
    PackageContent content;
    content.cardSets = {};
    // Stated separately from the empty list, whose own size would give 0.
    content.cardSetCount = -3;
    content.textures = {};
    content.textureCount = -1;
    const ReadBack r = ReadWholePackage(Save(Package(content)));
    EXPECT_EQ(r.cardSetCount, -3);
    EXPECT_EQ(r.textureCount, -1);
    ExpectMatchesContent(r, content);
}

TEST_F(PackageReaderTest, FlagHoldingByteFourReadsFalseAndTheListsFollow) {
    PackageContent content;
    // The content says true, so a false result can only come from the byte replaced below. As an
    // Integer tag, 4 would take four more bytes; the lists read correctly only if the flag takes
    // just its own.
    content.flag = true;
    Package package(content);
    package.WrongTag({Field::Flag}, 4);
    const ReadBack r = ReadWholePackage(Save(package));
    EXPECT_FALSE(r.flag);
    EXPECT_EQ(r.modelEntryLines, content.modelEntryLines);
    EXPECT_EQ(r.unitNameLines, content.unitNameLines);
}

TEST_F(PackageReaderTest, BytesAfterTheLastFieldAreIgnored) {
    const PackageContent content;
    Package package(content);
    package.Append(Raw({0xFF, 4, 1, 2, 3, 0}));
    ExpectMatchesContent(ReadWholePackage(Save(package)), content);
}

TEST_F(PackageReaderTest, PackageEndingRightAfterTheLastFieldIsComplete) {
    const PackageContent content = RichContent();
    Package package(content);
    package.CutAfter({Field::UnitNameLines});
    // The reader fetches in blocks larger than what is left here, so a short block at the end of
    // the file must not count as an error while the requested values are all there.
    EXPECT_EQ(ReadUntilFailure(Save(package)).failure, kOk);
}

TEST_F(PackageReaderTest, CutInsideSecondTextureDataFailsOnlyAtThatBlob) {
    PackageContent content = RichContent();
    // RichContent leaves this texture empty, so there would be nothing to cut inside. With 9000
    // bytes, a cut at 5000 removes the end of the blob and keeps its faction name.
    content.textures[1].data = Pattern(9000, 8);
    Package package(content);
    package.CutInside({Field::TextureData, 1}, 5000);
    PackageReader reader(Save(package));
    FieldAt at{Field::FormatTag, 0};
    EXPECT_EQ(Outcome([&] { ReadWholePackage(reader, at); }), kReadError);
    EXPECT_EQ(at.field, Field::TextureData);
    EXPECT_EQ(at.index, 1);
}

// Every field of a package, cut before it or one byte into it, or with a spoiled tag or length, stops the read at
// that very field with its failure; everything before it reads.
TEST_F(PackageReaderTest, EverySpoiledFieldStopsTheReadThere) {
    const PackageContent content = RichContent();
    const std::vector<FieldAt> fields = Package(content).Fields();
    ASSERT_EQ(fields.size(), 21u + 2 * 3 + 3 * 2);  // two card sets and three textures repeat their fields
    for (const FieldAt at : fields) {
        SCOPED_TRACE(Describe(at));
        const Package::Span span = Package(content).Where(at);
        const bool isBlob = at.field == Field::InfoCard || at.field == Field::UnitCard ||
                            at.field == Field::ModelData || at.field == Field::TextureData;
        const bool isInteger = at.field == Field::HeaderIntegers || at.field == Field::IntegerList ||
                               at.field == Field::ExtraIntegers || at.field == Field::CardSetCount ||
                               at.field == Field::TextureCount || at.field == Field::ModelEntryLines ||
                               at.field == Field::UnitEntryLines || at.field == Field::UnitNameLines;

        std::vector<std::pair<std::string, Package>> spoiled;
        spoiled.emplace_back("cut before", Package(content).CutBefore(at));
        if (span.end - span.begin > 1) spoiled.emplace_back("cut one byte in", Package(content).CutInside(at, 1));
        if (span.end - span.begin > 2) {
            spoiled.emplace_back("cut one byte short", Package(content).CutInside(at, span.end - span.begin - 1));
        }
        for (auto& [how, package] : spoiled) {
            SCOPED_TRACE(how);
            const Stop stop = ReadUntilFailure(Save(package));
            EXPECT_EQ(stop.failure, kReadError);
            EXPECT_EQ(Describe(stop.at), Describe(at));
        }

        if (at.field != Field::Flag) {
            SCOPED_TRACE("wrong tag");
            const Stop stop = ReadUntilFailure(Save(Package(content).WrongTag(at, 5)));
            EXPECT_EQ(stop.failure, kInvalidValue);
            EXPECT_EQ(Describe(stop.at), Describe(at));
        }
        if (!isInteger && at.field != Field::Flag) {
            SCOPED_TRACE("negative length");
            const std::string path = Save(Package(content).NegativeLength(at));
            const Stop stop = ReadUntilFailure(path);
            EXPECT_EQ(stop.failure, isBlob ? NamingPackage(kNoMemory, path) : kInvalidValue);
            EXPECT_EQ(Describe(stop.at), Describe(at));
        }
    }
}

// ---- Opening and closing.

TEST_F(PackageReaderTest, MissingFileNamesThePathAsPassed) {
    const std::string absolute = dir_.File("missing.morvex");
    EXPECT_EQ(Outcome([&] { PackageReader reader(absolute); }), "EFOpenError: Cannot open file " + absolute);

    // The current folder belongs to the whole process, so it must be put back for the tests that
    // follow. Outcome turns the expected exceptions into text and the checks are EXPECTs, so
    // neither skips the line that restores it.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    EXPECT_EQ(Outcome([] { PackageReader reader("missing.morvex"); }), "EFOpenError: Cannot open file missing.morvex");
    EXPECT_EQ(Outcome([] { PackageReader reader("sub\\missing.morvex"); }),
              "EFOpenError: Cannot open file sub\\missing.morvex");
    std::filesystem::current_path(previous);
}

TEST_F(PackageReaderTest, BareNameOpensInTheCurrentFolder) {
    Save(PackageBytes().ShortString("MorvexPAKx0.1"), "Unit.morvex");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    std::string tag;
    const std::string outcome = Outcome([&] {
        PackageReader reader("Unit.morvex");
        tag = reader.ReadString();
    });
    std::filesystem::current_path(previous);
    EXPECT_EQ(outcome, kOk);
    EXPECT_EQ(tag, "MorvexPAKx0.1");
}

// Listing the folder opens a descriptor of its own, which is counted too. It is there in every
// call, so differences between two calls are right although each number is one too high.
std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

TEST_F(PackageReaderTest, CloseReleasesTheFileAndEndsReading) {
#ifdef _WIN32
    GTEST_SKIP() << "the /proc that Wine shows counts Wine's descriptors, not the program's handles";
#endif
    if (!std::filesystem::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc to count open files";
    const std::string path = Save(PackageBytes().ShortString("a").ShortString("b"));
    const std::size_t before = OpenDescriptors();
    PackageReader reader(path);
    EXPECT_EQ(OpenDescriptors(), before + 1);
    EXPECT_EQ(reader.ReadString(), "a");
    reader.Close();
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(Outcome([&] { reader.ReadString(); }), kReadError);
    reader.Close();
}

// ---- Memory.

// About 200 MB, almost all of it in eight blobs of 25 MB, read whole: the reader holds only the blob being read.
TEST_F(PackageReaderTest, LargePackageIsReadWithMemoryForOneBlobOnly) {
    constexpr std::int32_t kBlobSize = 25 * 1024 * 1024;
    PackageContent content;
    // Two cards, the model and five textures make the eight blobs. They are listed empty, and
    // zeroBlobSize gives each of them its length without this test holding 200 MB itself.
    content.cardSets = {{"romans_julii", {}, {}}};
    content.textures = {{"a", {}}, {"b", {}}, {"c", {}}, {"d", {}}, {"e", {}}};
    content.zeroBlobSize = kBlobSize;
    const Package package(content);
    // Confirms that all eight blobs really are in the package; the memory limit below would mean
    // little for a small file.
    ASSERT_GT(package.Size(), 8ull * kBlobSize);
    const std::string path = Save(package, "large.morvex");

    const auto growth = test::PeakGrowth([&] {
        PackageReader reader(path);
        FieldAt at{Field::FormatTag, 0};
        // The last argument is false so that the result keeps no blobs. Otherwise ReadBack would
        // hold all eight and the measurement would show the test's own memory instead of the
        // reader's.
        const ReadBack r = ReadWholePackage(reader, at, false);
        // The byte total shows that no blob was cut short, and the last list shows that the read
        // reached the end. A mismatch is handed back as text, and an empty string means success.
        if (r.blobBytes != 8ull * kBlobSize || r.unitNameLines != content.unitNameLines) {
            return std::string("wrong values");
        }
        return std::string();
    });
    // Removed before the skip and the checks, so the large file goes away whichever of them ends
    // the test.
    std::filesystem::remove(path);
    if (!growth) GTEST_SKIP() << "peak memory cannot be measured here";
    EXPECT_EQ(growth->failure, "");
    // One blob is 25 600 KiB, the file 204 800 KiB. The bound leaves room for the allocator and, in a sanitized build,
    // its shadow memory, and still fails a reader that holds even a third of the file.
    EXPECT_GT(growth->kib, 0);
    // Twice the blob size is 51200 KiB, while a third of the file would be about 68267 KiB.
    EXPECT_LT(growth->kib, 2 * kBlobSize / 1024) << "peak growth in KiB";
}

// Lengths far beyond the rest of the file fail before their memory is taken.
TEST_F(PackageReaderTest, OversizedLengthsFailWithoutAllocating) {
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"tag 12", PackageBytes().Byte(12).RawInt32(INT32_MAX).Raw(Pattern(1024)).ToBytes()},
        {"tag 18", PackageBytes().Byte(18).RawInt32(INT32_MAX).Raw(Pattern(1024)).ToBytes()},
        {"tag 20", PackageBytes().Byte(20).RawInt32(INT32_MAX).Raw(Pattern(1024)).ToBytes()},
        {"blob", PackageBytes().Int32(INT32_MAX).Raw(Pattern(1024)).ToBytes()},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = Save(bytes);
        const auto growth = test::PeakGrowth([&] {
            PackageReader reader(path);
            Bytes buffer;
            const std::string outcome =
                Outcome([&] { std::string(name) == "blob" ? reader.ReadBlob(buffer) : (void)reader.ReadString(); });
            return outcome == kReadError ? std::string() : outcome;
        });
        if (!growth) GTEST_SKIP() << "peak memory cannot be measured here";
        EXPECT_EQ(growth->failure, "");
        EXPECT_LT(growth->kib, 16 * 1024) << "peak growth in KiB";
    }
}

}  // namespace
}  // namespace morvex
