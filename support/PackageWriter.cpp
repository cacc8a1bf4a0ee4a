#include "support/PackageWriter.h"

#include <fstream>
#include <stdexcept>

#include "package/PackageLayout.h"
#include "platform/CodePage.h"

namespace morvex::test {

namespace {

// Fields that start with a tagged string, which decides how NegativeLength breaks them.
// ExtraStrings belongs here though it holds four strings: its span begins with the first string's
// tag.
bool IsStringField(Field field) {
    switch (field) {
        case Field::FormatTag:
        case Field::HeaderString:
        case Field::UnitTitle:
        case Field::SourceMod:
        case Field::UnitAuthor:
        case Field::PackAuthor:
        case Field::UnitVersion:
        case Field::Comment:
        case Field::ExtraStrings:
        case Field::CardSetName:
        case Field::TextureFaction:
        case Field::ModelName:
        case Field::SkeletonName:
            return true;
        default:
            return false;
    }
}

bool IsBlobField(Field field) {
    return field == Field::InfoCard || field == Field::UnitCard || field == Field::ModelData ||
           field == Field::TextureData;
}

}  // namespace

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// ---- PackageBytes

Bytes& PackageBytes::Tail() {
    if (pieces_.empty() || pieces_.back().zerosAfter > 0) pieces_.emplace_back();
    return pieces_.back().bytes;
}

PackageBytes& PackageBytes::Byte(std::uint8_t value) {
    Tail().push_back(value);
    return *this;
}

PackageBytes& PackageBytes::Raw(std::span<const std::uint8_t> bytes) {
    Bytes& tail = Tail();
    tail.insert(tail.end(), bytes.begin(), bytes.end());
    return *this;
}

PackageBytes& PackageBytes::RawInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
    return *this;
}

PackageBytes& PackageBytes::Zeros(std::uint64_t count) {
    if (count == 0) return *this;
    if (pieces_.empty()) pieces_.emplace_back();
    pieces_.back().zerosAfter += count;
    return *this;
}

PackageBytes& PackageBytes::Int8(std::int8_t value) {
    return Byte(kTagInt8).Byte(static_cast<std::uint8_t>(value));
}

PackageBytes& PackageBytes::Int16(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return Byte(kTagInt16).Byte(static_cast<std::uint8_t>(bits)).Byte(static_cast<std::uint8_t>(bits >> 8));
}

PackageBytes& PackageBytes::Int32(std::int32_t value) {
    return Byte(kTagInt32).RawInt32(value);
}

PackageBytes& PackageBytes::Integer(std::int32_t value) {
    if (value >= INT8_MIN && value <= INT8_MAX) return Int8(static_cast<std::int8_t>(value));
    if (value >= INT16_MIN && value <= INT16_MAX) return Int16(static_cast<std::int16_t>(value));
    return Int32(value);
}

PackageBytes& PackageBytes::ShortString(std::string_view text) {
    if (text.size() > 255) throw std::invalid_argument("a tag 6 string holds at most 255 bytes");
    return Byte(kTagString).Byte(static_cast<std::uint8_t>(text.size())).Raw(test::ToBytes(text));
}

PackageBytes& PackageBytes::LongString(std::string_view text) {
    return Byte(kTagLongString).RawInt32(static_cast<std::int32_t>(text.size())).Raw(test::ToBytes(text));
}

PackageBytes& PackageBytes::WideString(std::u16string_view text) {
    Byte(kTagWideString).RawInt32(static_cast<std::int32_t>(text.size()));
    for (char16_t unit : text) Byte(static_cast<std::uint8_t>(unit)).Byte(static_cast<std::uint8_t>(unit >> 8));
    return *this;
}

PackageBytes& PackageBytes::Utf8String(std::string_view utf8) {
    return Byte(kTagUtf8String).RawInt32(static_cast<std::int32_t>(utf8.size())).Raw(test::ToBytes(utf8));
}

PackageBytes& PackageBytes::String(std::string_view text, StringTag tag) {
    switch (tag) {
        case StringTag::Auto:
            return String(text, Utf8ToWindows1251(text).size() <= 255 ? StringTag::Short : StringTag::Long);
        case StringTag::Short:
            return ShortString(Utf8ToWindows1251(text));
        case StringTag::Long:
            return LongString(Utf8ToWindows1251(text));
        case StringTag::Wide:
            return WideString(Utf8ToUtf16(text));
        case StringTag::Utf8:
            return Utf8String(std::string(text));
    }
    throw std::invalid_argument("unknown string tag");
}

PackageBytes& PackageBytes::Boolean(bool value) {
    return Byte(value ? kTagTrue : kTagFalse);
}

PackageBytes& PackageBytes::Blob(std::span<const std::uint8_t> bytes) {
    return Integer(static_cast<std::int32_t>(bytes.size())).Raw(bytes);
}

PackageBytes& PackageBytes::ZeroBlob(std::int32_t size) {
    return Integer(size).Zeros(static_cast<std::uint64_t>(size));
}

PackageBytes& PackageBytes::Lines(const std::vector<std::string>& lines, StringTag tag) {
    Integer(static_cast<std::int32_t>(lines.size()));
    for (const std::string& line : lines) String(line, tag);
    return *this;
}

std::uint64_t PackageBytes::Size() const {
    std::uint64_t size = 0;
    for (const Piece& piece : pieces_) size += piece.bytes.size() + piece.zerosAfter;
    return size;
}

Bytes PackageBytes::ToBytes() const {
    Bytes bytes;
    bytes.reserve(Size());
    for (const Piece& piece : pieces_) {
        bytes.insert(bytes.end(), piece.bytes.begin(), piece.bytes.end());
        bytes.insert(bytes.end(), piece.zerosAfter, 0);
    }
    return bytes;
}

void PackageBytes::Truncate(std::uint64_t size) {
    std::uint64_t start = 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Piece& piece = pieces_[i];
        if (size <= start + piece.bytes.size()) {
            piece.bytes.resize(size - start);
            piece.zerosAfter = 0;
            pieces_.resize(i + 1);
            return;
        }
        start += piece.bytes.size();
        if (size <= start + piece.zerosAfter) {
            piece.zerosAfter = size - start;
            pieces_.resize(i + 1);
            return;
        }
        start += piece.zerosAfter;
    }
}

void PackageBytes::SetByte(std::uint64_t offset, std::uint8_t value) {
    std::uint64_t start = 0;
    for (Piece& piece : pieces_) {
        if (offset < start + piece.bytes.size()) {
            piece.bytes[offset - start] = value;
            return;
        }
        start += piece.bytes.size() + piece.zerosAfter;
        if (offset < start) break;
    }
    throw std::out_of_range("SetByte: the offset is not a written byte");
}

void PackageBytes::Save(const std::filesystem::path& path) const {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const Piece& piece : pieces_) {
            out.write(reinterpret_cast<const char*>(piece.bytes.data()),
                      static_cast<std::streamsize>(piece.bytes.size()));
            if (piece.zerosAfter > 0) out.seekp(static_cast<std::streamoff>(piece.zerosAfter), std::ios::cur);
        }
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
    // A hole at the very end is only made by setting the size.
    std::filesystem::resize_file(path, Size());
}

// ---- Package

template <typename Write>
void Package::Record(Field field, int index, Write write) {
    const std::uint64_t begin = bytes_.Size();
    write();
    marks_.push_back({{field, index}, {begin, bytes_.Size()}});
}

Package::Package(const PackageContent& content) {
    const StringTag tag = content.stringTag;
    PackageBytes& w = bytes_;
    const auto blob = [&](const Bytes& bytes) {
        if (content.zeroBlobSize) {
            w.ZeroBlob(*content.zeroBlobSize);
        } else {
            w.Blob(bytes);
        }
    };
    Record(Field::FormatTag, 0, [&] { w.String(content.formatTag, tag); });
    Record(Field::HeaderString, 0, [&] { w.String(content.headerString, tag); });
    Record(Field::HeaderIntegers, 0, [&] {
        for (std::int32_t value : content.headerIntegers) w.Integer(value);
    });
    Record(Field::IntegerList, 0, [&] {
        w.Integer(content.integerListHigh.value_or(static_cast<std::int32_t>(content.integerList.size()) - 1));
        for (std::int32_t value : content.integerList) w.Integer(value);
    });
    Record(Field::UnitTitle, 0, [&] { w.String(content.unitTitle, tag); });
    Record(Field::SourceMod, 0, [&] { w.String(content.sourceMod, tag); });
    Record(Field::UnitAuthor, 0, [&] { w.String(content.unitAuthor, tag); });
    Record(Field::PackAuthor, 0, [&] { w.String(content.packAuthor, tag); });
    Record(Field::UnitVersion, 0, [&] { w.String(content.unitVersion, tag); });
    Record(Field::Comment, 0, [&] { w.String(content.comment, tag); });
    Record(Field::ExtraStrings, 0, [&] {
        for (const std::string& text : content.extraStrings) w.String(text, tag);
    });
    Record(Field::ExtraIntegers, 0, [&] {
        for (std::int32_t value : content.extraIntegers) w.Integer(value);
    });
    Record(Field::CardSetCount, 0,
           [&] { w.Integer(content.cardSetCount.value_or(static_cast<std::int32_t>(content.cardSets.size()))); });
    for (int k = 0; k < static_cast<int>(content.cardSets.size()); ++k) {
        const CardSet& set = content.cardSets[k];
        Record(Field::CardSetName, k, [&] { w.String(set.name, tag); });
        Record(Field::InfoCard, k, [&] { blob(set.infoCard); });
        Record(Field::UnitCard, k, [&] { blob(set.unitCard); });
    }
    Record(Field::ModelData, 0, [&] { blob(content.modelData); });
    Record(Field::TextureCount, 0,
           [&] { w.Integer(content.textureCount.value_or(static_cast<std::int32_t>(content.textures.size()))); });
    for (int k = 0; k < static_cast<int>(content.textures.size()); ++k) {
        const TextureEntry& entry = content.textures[k];
        Record(Field::TextureFaction, k, [&] { w.String(entry.faction, tag); });
        Record(Field::TextureData, k, [&] { blob(entry.data); });
    }
    Record(Field::ModelName, 0, [&] { w.String(content.modelName, tag); });
    Record(Field::SkeletonName, 0, [&] { w.String(content.skeletonName, tag); });
    Record(Field::Flag, 0, [&] { w.Boolean(content.flag); });
    Record(Field::ModelEntryLines, 0, [&] { w.Lines(content.modelEntryLines, tag); });
    Record(Field::UnitEntryLines, 0, [&] { w.Lines(content.unitEntryLines, tag); });
    Record(Field::UnitNameLines, 0, [&] { w.Lines(content.unitNameLines, tag); });
}

Package::Span Package::Where(FieldAt at) const {
    // Marks stay as laid out at construction: cuts and Append do not update them, so chained calls
    // use the original offsets.
    for (const FieldMark& mark : marks_) {
        if (mark.at.field == at.field && mark.at.index == at.index) return mark.span;
    }
    throw std::out_of_range("the package holds no such field (index " + std::to_string(at.index) + ")");
}

std::vector<FieldAt> Package::Fields() const {
    std::vector<FieldAt> fields;
    for (const FieldMark& mark : marks_) fields.push_back(mark.at);
    return fields;
}

Package& Package::CutBefore(FieldAt at) {
    bytes_.Truncate(Where(at).begin);
    return *this;
}

Package& Package::CutAfter(FieldAt at) {
    bytes_.Truncate(Where(at).end);
    return *this;
}

Package& Package::CutInside(FieldAt at, std::uint64_t keep) {
    const Span span = Where(at);
    if (keep >= span.end - span.begin) throw std::out_of_range("CutInside: keep must be less than the field's size");
    bytes_.Truncate(span.begin + keep);
    return *this;
}

Package& Package::WrongTag(FieldAt at, std::uint8_t tag) {
    bytes_.SetByte(Where(at).begin, tag);
    return *this;
}

Package& Package::NegativeLength(FieldAt at) {
    if (!IsStringField(at.field) && !IsBlobField(at.field)) {
        throw std::invalid_argument("NegativeLength needs a String or Blob field");
    }
    bytes_.Truncate(Where(at).begin);
    if (IsStringField(at.field)) {
        bytes_.Byte(kTagLongString).RawInt32(-1);
    } else {
        bytes_.Int32(-1);
    }
    return *this;
}

Package& Package::Append(std::span<const std::uint8_t> bytes) {
    bytes_.Raw(bytes);
    return *this;
}

}  // namespace morvex::test
