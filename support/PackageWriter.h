#pragma once
// Package fixtures: tagged values one by one (PackageBytes), or a whole package laid out from a PackageContent
// (Package), which can then be cut or spoiled at any field.
//
//   PackageContent content;                            // a small valid package: one card set, one texture
//   content.textures.push_back({"gauls", ToBytes("tex2")});
//   Package package(content);
//   package.CutInside({Field::TextureData, 1}, 3);   // ends 3 bytes into the second texture blob
//   package.Save(dir.File("cut.morvex"));
//
//   PackageBytes raw;                             // hand-made values for the reader's own cases
//   raw.Int16(-32768).ShortString("").Byte(4);
//
// Texts are program texts (Windows-1251 for Russian); the wide and UTF-8 forms convert them on the way out. Cards are
// placeholder bytes unless a test puts real TGA files in. Zero-filled blobs (ZeroBlob) are kept as holes, so packages
// of hundreds of megabytes cost no memory and are saved as sparse files.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvex::test {

using Bytes = std::vector<std::uint8_t>;
Bytes ToBytes(std::string_view text);

// Which tag a String is written with. Auto takes 6 up to 255 bytes and 12 beyond.
enum class StringTag { Auto, Short, Long, Wide, Utf8 };

class PackageBytes {
public:
    PackageBytes& Int8(std::int8_t value);      // tag 2
    PackageBytes& Int16(std::int16_t value);    // tag 3
    PackageBytes& Int32(std::int32_t value);    // tag 4
    PackageBytes& Integer(std::int32_t value);  // the smallest of the three forms that holds it

    PackageBytes& ShortString(std::string_view text);    // tag 6; at most 255 bytes
    PackageBytes& LongString(std::string_view text);     // tag 12
    PackageBytes& WideString(std::u16string_view text);  // tag 18
    PackageBytes& Utf8String(std::string_view utf8);     // tag 20; the bytes as given, broken ones too
    PackageBytes& String(std::string_view text, StringTag tag = StringTag::Auto);  // a program text in any form

    PackageBytes& Boolean(bool value);  // 9 or 8
    PackageBytes& Blob(std::span<const std::uint8_t> bytes);
    PackageBytes& Blob(std::string_view bytes) { return Blob(test::ToBytes(bytes)); }
    PackageBytes& ZeroBlob(std::int32_t size);  // a blob of zero bytes, kept as a hole
    PackageBytes& Lines(const std::vector<std::string>& lines, StringTag tag = StringTag::Auto);  // count, then lines

    // Untagged pieces, for values made by hand.
    PackageBytes& Byte(std::uint8_t value);
    PackageBytes& Raw(std::span<const std::uint8_t> bytes);
    PackageBytes& RawInt32(std::int32_t value);  // four bytes, little-endian
    PackageBytes& Zeros(std::uint64_t count);    // kept as a hole

    std::uint64_t Size() const;
    Bytes ToBytes() const;
    // Drops everything from offset size on.
    void Truncate(std::uint64_t size);
    // Overwrites one written byte; the offset must not fall in a hole.
    void SetByte(std::uint64_t offset, std::uint8_t value);
    // Creates or replaces the file; holes become sparse regions.
    void Save(const std::filesystem::path& path) const;

private:
    struct Piece {
        Bytes bytes;
        std::uint64_t zerosAfter = 0;
    };
    Bytes& Tail();
    std::vector<Piece> pieces_;
};

// The fields of a package in file order. Card set and texture fields repeat; FieldAt::index says which one.
enum class Field {
    FormatTag,
    HeaderString,
    HeaderIntegers,
    IntegerList,
    UnitTitle,
    SourceMod,
    UnitAuthor,
    PackAuthor,
    UnitVersion,
    Comment,
    ExtraStrings,
    ExtraIntegers,
    CardSetCount,
    CardSetName,
    InfoCard,
    UnitCard,
    ModelData,
    TextureCount,
    TextureFaction,
    TextureData,
    ModelName,
    SkeletonName,
    Flag,
    ModelEntryLines,
    UnitEntryLines,
    UnitNameLines,
};

struct FieldAt {
    Field field;
    int index = 0;  // card set or texture entry number, from 0
};

struct CardSet {
    std::string name;
    Bytes infoCard;
    Bytes unitCard;
};

struct TextureEntry {
    std::string faction;
    Bytes data;
};

struct PackageContent {
    std::string formatTag = "MorvexPAKx0.1";
    std::string headerString = "header";
    std::array<std::int32_t, 5> headerIntegers{1, 2, 3, 4, 5};
    std::vector<std::int32_t> integerList;        // written with H = size - 1
    std::optional<std::int32_t> integerListHigh;  // writes this H instead, whatever the list holds
    std::string unitTitle = "Test unit";
    std::string sourceMod = "Test mod";
    std::string unitAuthor = "Unit author";
    std::string packAuthor = "Pack author";
    std::string unitVersion = "1.0";
    std::string comment = "A comment";
    std::array<std::string, 4> extraStrings{"", "", "", ""};
    std::array<std::int32_t, 5> extraIntegers{0, 0, 0, 0, 0};
    std::vector<CardSet> cardSets{{"romans_julii", ToBytes("INFO-CARD"), ToBytes("UNIT-CARD")}};
    std::optional<std::int32_t> cardSetCount;  // writes this count instead of the number of card sets
    Bytes modelData = ToBytes("MODEL-DATA");
    std::vector<TextureEntry> textures{{"romans_julii", ToBytes("TEXTURE-DATA")}};
    std::optional<std::int32_t> textureCount;  // writes this count instead of the number of textures
    std::string modelName = "test_unit";
    std::string skeletonName = "fs_spearman";
    bool flag = true;
    std::vector<std::string> modelEntryLines{"type test_unit", "skeleton fs_spearman"};
    std::vector<std::string> unitEntryLines{"type Test Unit", "dictionary test_unit"};
    std::vector<std::string> unitNameLines{"{test_unit}Test Unit"};
    StringTag stringTag = StringTag::Auto;  // the form of every String of the layout
    // When set, every blob of the layout is this many zero bytes instead of the bytes above, kept as a hole: a few
    // card sets and textures then make a package of hundreds of megabytes.
    std::optional<std::int32_t> zeroBlobSize;
};

// A laid-out package. The spoiling calls return *this and may be chained; a cut or a broken length ends the file.
class Package {
public:
    explicit Package(const PackageContent& content);

    struct Span {
        std::uint64_t begin;
        std::uint64_t end;
    };
    // Where a field lies; throws std::out_of_range for a field the package does not hold.
    Span Where(FieldAt at) const;
    // Every field written, in file order.
    std::vector<FieldAt> Fields() const;

    Package& CutBefore(FieldAt at);                       // the file ends just before the field
    Package& CutAfter(FieldAt at);                        // the file ends right after the field
    Package& CutInside(FieldAt at, std::uint64_t keep);   // the file keeps `keep` bytes of the field
    Package& WrongTag(FieldAt at, std::uint8_t tag = 5);  // the field's first tag byte becomes tag
    // The field becomes a String of tag 12 (a String field) or a Blob (a Blob field) with length -1, and ends the file.
    Package& NegativeLength(FieldAt at);
    Package& Append(std::span<const std::uint8_t> bytes);  // bytes behind the last field

    std::uint64_t Size() const { return bytes_.Size(); }
    Bytes ToBytes() const { return bytes_.ToBytes(); }
    void Save(const std::filesystem::path& path) const { bytes_.Save(path); }

private:
    struct FieldMark {
        FieldAt at;
        Span span;
    };
    template <typename Write>
    void Record(Field field, int index, Write write);

    PackageBytes bytes_;
    std::vector<FieldMark> marks_;
};

}  // namespace morvex::test
