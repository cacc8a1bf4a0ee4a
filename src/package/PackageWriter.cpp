#include "package/PackageWriter.h"

#include <algorithm>
#include <limits>

#include "package/PackageLayout.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/Messages.h"

namespace morvex {

namespace {

// Lengths and counts are stored as signed 32-bit integers, so 2147483647 is the most a string,
// blob or line list can have.
constexpr std::uint64_t kLongestValue = std::numeric_limits<std::int32_t>::max();

Exception TooLargeForPackage(const std::string& what) {
    return EWriteError(what + ": " + messages::kStreamWriteError);
}

}  // namespace

PackageWriter::PackageWriter(const std::string& path) : out_(path) {
    if (out_.Begin() != 0) throw EFCreateError(messages::CannotCreateFile(path));
    pending_.reserve(kPendingSize);
}

void PackageWriter::WriteOut(const void* bytes, std::size_t count) {
    if (out_.Write(bytes, count) != 0) throw EWriteError(messages::kStreamWriteError);
}

void PackageWriter::Put(const void* bytes, std::size_t count) {
    if (pending_.size() + count > kPendingSize) FlushPending();
    if (count >= kPendingSize) {
        WriteOut(bytes, count);
        return;
    }
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    pending_.insert(pending_.end(), from, from + count);
}

void PackageWriter::FlushPending() {
    if (pending_.empty()) return;
    WriteOut(pending_.data(), pending_.size());
    pending_.clear();
}

void PackageWriter::WriteInteger(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first, which lets the shorter forms take just the leading bytes: 300 is 0x012C
    // and goes out as the 16-bit tag, 2C, 01, while -1 goes out as the 8-bit tag and FF.
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                   static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    if (value >= -128 && value <= 127) {
        PutByte(kTagInt8);
        Put(bytes, 1);
    } else if (value >= -32768 && value <= 32767) {
        PutByte(kTagInt16);
        Put(bytes, 2);
    } else {
        PutByte(kTagInt32);
        Put(bytes, 4);
    }
}

void PackageWriter::WriteString(std::string_view text) {
    // Windows-1251 keeps a package readable by every reader of the format; a text that needs more goes wide, whole.
    if (FirstCharacterOutsideWindows1251(text)) return WriteWideString(Utf8ToUtf16(text));
    const std::string bytes = Utf8ToWindows1251(text);
    if (bytes.size() <= 255) {
        PutByte(kTagString);
        PutByte(static_cast<std::uint8_t>(bytes.size()));
    } else {
        if (bytes.size() > kLongestValue) throw TooLargeForPackage("String");
        PutByte(kTagLongString);
        PutLength(bytes.size());
    }
    Put(bytes.data(), bytes.size());
}

void PackageWriter::WriteWideString(std::u16string_view text) {
    if (text.size() > kLongestValue / 2) throw TooLargeForPackage("WideString");
    PutByte(kTagWideString);
    PutLength(text.size());
    for (char16_t unit : text) {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(unit >> 8)};
        Put(bytes, 2);
    }
}

void PackageWriter::PutLength(std::size_t length) {
    const auto size = static_cast<std::uint32_t>(length);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                                   static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24)};
    Put(bytes, 4);
}

void PackageWriter::WriteBoolean(bool value) {
    PutByte(value ? kTagTrue : kTagFalse);
}

void PackageWriter::WriteBlob(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kLongestValue) throw TooLargeForPackage("Blob");
    // The length goes through WriteInteger, so it carries a tag of its own and takes two to five
    // bytes.
    WriteInteger(static_cast<std::int32_t>(bytes.size()));
    Put(bytes.data(), bytes.size());
}

void PackageWriter::WriteBlobFromFile(const std::string& path) {
    FileReadStream in(path);
    const std::uint64_t size = in.Size();
    if (size > kLongestValue) throw TooLargeForPackage(path);
    WriteInteger(static_cast<std::int32_t>(size));
    FlushPending();
    piece_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, kPieceSize)));
    for (std::uint64_t left = size; left > 0;) {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece_.size()));
        in.ReadBuffer(piece_.data(), count);
        WriteOut(piece_.data(), count);
        left -= count;
    }
}

void PackageWriter::WriteLines(const std::vector<std::string>& lines) {
    if (lines.size() > kLongestValue) throw TooLargeForPackage("Lines");
    WriteInteger(static_cast<std::int32_t>(lines.size()));
    for (const std::string& line : lines) WriteString(line);
}

void PackageWriter::Commit() {
    FlushPending();
    if (out_.Flush() != 0) throw EWriteError(messages::kStreamWriteError);
    if (out_.Commit() != 0) throw EFCreateError(messages::CannotCreateFile(out_.Path()));
}

// Fields carry no names, only their position, so any change of order or count here must be matched
// in WalkPackage and the layout's skipping functions.
void WritePackage(const std::string& path, const PackageContents& contents) {
    PackageWriter writer(path);
    writer.WriteString(contents.formatTag);
    writer.WriteString("Morvex Unit Browser");  // the header string
    for (int i = 0; i < kHeaderIntegerCount; ++i) writer.WriteInteger(0);
    writer.WriteInteger(-1);  // an empty integer list: its highest index
    for (const std::string* text : {&contents.unitTitle, &contents.sourceMod, &contents.unitAuthor,
                                    &contents.packAuthor, &contents.unitVersion, &contents.comment}) {
        writer.WriteString(*text);
    }
    for (int i = 0; i < kExtraStringCount; ++i) writer.WriteString("");
    for (int i = 0; i < kExtraIntegerCount; ++i) writer.WriteInteger(0);

    writer.WriteInteger(static_cast<std::int32_t>(contents.cardSets.size()));
    for (const PackageCardSet& set : contents.cardSets) {
        writer.WriteString(set.name);
        writer.WriteBlobFromFile(set.infoCardFile);
        writer.WriteBlobFromFile(set.unitCardFile);
    }
    writer.WriteBlobFromFile(contents.modelFile);
    writer.WriteInteger(static_cast<std::int32_t>(contents.textures.size()));
    for (const PackageTexture& texture : contents.textures) {
        writer.WriteString(texture.faction);
        writer.WriteBlobFromFile(texture.file);
    }
    writer.WriteString(contents.modelName);
    writer.WriteString(contents.skeletonName);
    writer.WriteBoolean(contents.flag);
    writer.WriteLines(contents.modelEntryLines);
    writer.WriteLines(contents.unitEntryLines);
    writer.WriteLines(contents.unitNameLines);
    writer.Commit();
}

}  // namespace morvex
