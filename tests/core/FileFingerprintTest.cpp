// The fingerprints the journal and the history keep of a file's bytes: both hashes give their published values, bytes
// given in pieces hash as the whole, a file and a copy's bytes hash as the bytes, and fingerprints of different
// hashes never match.

#include <gtest/gtest.h>

#include <string>

#include "journal/FileFingerprint.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

// The same size gives the same bytes on every run, and a shorter result is the start of a longer
// one, because the state starts at a fixed number. Each byte is taken from bits 16 to 23 of the
// state: in a generator of this kind, which wraps at 32 bits, the lowest bits repeat after a few
// steps.
std::string Bytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

TEST(FileFingerprintTest, EachHashGivesItsPublishedValues) {
    const struct {
        FingerprintHash kind;
        std::string bytes;
        std::uint64_t hash;
    } cases[] = {
        {FingerprintHash::Fnv1a, "", 0xcbf29ce484222325ull},
        {FingerprintHash::Fnv1a, "a", 0xaf63dc4c8601ec8cull},
        {FingerprintHash::Xxh64, "", 0xef46db3751d8e999ull},
        {FingerprintHash::Xxh64, "abc", 0x44bc2cf5ad770999ull},
        // 39 bytes: a whole stripe of 32, then 8-, 4- and 1-byte steps.
        {FingerprintHash::Xxh64, "Nobody inspects the spammish repetition", 0xfbcea83c8a378bf1ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const FileFingerprint print = FingerprintOfBytes(c.bytes, c.kind);
        // Empty bytes are a file that exists with size 0, which is not the same as an absent file.
        EXPECT_TRUE(print.exists);
        EXPECT_EQ(print.size, c.bytes.size());
        EXPECT_EQ(print.hash, c.hash);
    }
}

TEST(FileFingerprintTest, BytesInPiecesAndFilesHashAsTheWhole) {
    test::TempDir dir;
    for (const FingerprintHash kind : {FingerprintHash::Fnv1a, FingerprintHash::Xxh64}) {
        for (const std::size_t size : {0u, 1u, 31u, 32u, 33u, 64u, 100u, 3u << 20}) {
            SCOPED_TRACE(size);
            const std::string bytes = Bytes(size);
            const FileFingerprint whole = FingerprintOfBytes(bytes, kind);
            for (const std::size_t piece : {1u, 7u, 32u, 45u}) {
                if (piece > 1 && size > 1000) continue;
                FingerprintBuilder builder(kind);
                for (std::size_t at = 0; at < size; at += piece) {
                    builder.Add(reinterpret_cast<const unsigned char*>(bytes.data()) + at, std::min(piece, size - at));
                }
                EXPECT_EQ(builder.Result(), whole) << "in pieces of " << piece;
            }
            const std::string path = (dir.Path() / "file").string();
            test::WriteBytes(path, bytes);
            EXPECT_EQ(FingerprintOfFile(path, kind), whole);
            const std::string copy = (dir.Path() / "copy").string();
            EXPECT_EQ(CopyFingerprinted(path, copy, kind), whole) << "a copy hashes what it writes";
            EXPECT_EQ(test::ReadBytes(copy), bytes);
        }
    }
    EXPECT_EQ(
        CopyFingerprinted((dir.Path() / "missing").string(), (dir.Path() / "copy").string(), kCurrentFingerprintHash),
        std::nullopt);
    EXPECT_NE(FingerprintOfBytes(Bytes(100), FingerprintHash::Xxh64),
              FingerprintOfBytes(Bytes(100).replace(63, 1, "?"), FingerprintHash::Xxh64));
}

TEST(FileFingerprintTest, OnlyFingerprintsOfOneHashMatchAndAbsentFilesMatchAnyAbsentOne) {
    test::TempDir dir;
    const std::string missing = (dir.Path() / "missing").string();
    EXPECT_EQ(FingerprintOfFile(missing, FingerprintHash::Fnv1a), FingerprintOfFile(missing, FingerprintHash::Xxh64));
    EXPECT_FALSE(FingerprintOfFile(missing, FingerprintHash::Xxh64).exists);

    FileFingerprint fnv = FingerprintOfBytes("abc", FingerprintHash::Fnv1a);
    FileFingerprint xxh = FingerprintOfBytes("abc", FingerprintHash::Xxh64);
    xxh.hash = fnv.hash;  // the same numbers from two hashes are still not the same bytes
    EXPECT_NE(fnv, xxh);

    for (const FingerprintHash kind : {FingerprintHash::Fnv1a, FingerprintHash::Xxh64}) {
        const FileFingerprint print = FingerprintOfBytes("abc", kind);
        // The parser is told the hash beside the text, so a reader must know it beforehand; the
        // format version gives it, and an unknown version such as "3" gives none.
        EXPECT_EQ(ParseFingerprint(FingerprintText(print), kind), print);
        EXPECT_EQ(HashOfFormatVersion(FormatVersionOf(kind)), kind);
    }
    EXPECT_EQ(FormatVersionOf(FingerprintHash::Fnv1a), std::string("1"));
    EXPECT_EQ(HashOfFormatVersion("3"), std::nullopt);
}

}  // namespace
}  // namespace morvex
