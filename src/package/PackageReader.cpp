#include "package/PackageReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

#include "package/PackageLayout.h"
#include "package/PackageTexts.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/ReplacingFile.h"
#include "platform/Translation.h"

namespace morvex {

namespace {

[[noreturn]] void FailStreamRead() {
    throw EReadError(messages::kStreamReadError);
}
[[noreturn]] void FailInvalidValue() {
    throw EReadError(messages::kInvalidPropertyValue);
}
[[noreturn]] void FailOutOfMemory() {
    throw EOutOfMemory(messages::kOutOfMemoryExpandingStream);
}

// A length already checked against the rest of the file may still be more than this process can hold.
template <typename Allocation>
void Allocate(Allocation allocation) {
    try {
        allocation();
    } catch (const std::bad_alloc&) {
        FailOutOfMemory();
    } catch (const std::length_error&) {
        FailOutOfMemory();
    }
}

}  // namespace

PackageReader::PackageReader(const std::string& path)
    : path_(path),
      stream_(std::make_unique<FileReadStream>(path, FileReadStream::Sharing::Exclusive)),
      fileSize_(stream_->Size()) {}

PackageReader::~PackageReader() = default;

void PackageReader::Close() {
    stream_.reset();
    blockPos_ = blockEnd_ = 0;
}

void PackageReader::Refill() {
    if (!stream_) FailStreamRead();
    blockPos_ = 0;
    blockEnd_ = stream_->Read(block_.data(), block_.size());
}

std::uint8_t PackageReader::ReadByte() {
    if (blockPos_ == blockEnd_) {
        Refill();
        if (blockEnd_ == 0) FailStreamRead();
    }
    ++consumed_;
    return block_[blockPos_++];
}

void PackageReader::ReadBytes(void* destination, std::size_t count) {
    auto* out = static_cast<std::uint8_t*>(destination);
    while (count > 0) {
        if (blockPos_ == blockEnd_) {
            // A long run goes straight into its destination instead of through the block; the bytes are the same.
            if (count >= block_.size()) {
                if (!stream_) FailStreamRead();
                stream_->ReadBuffer(out, count);
                consumed_ += count;
                return;
            }
            Refill();
            if (blockEnd_ == 0) FailStreamRead();
        }
        const std::size_t chunk = std::min(count, blockEnd_ - blockPos_);
        std::memcpy(out, block_.data() + blockPos_, chunk);
        blockPos_ += chunk;
        consumed_ += chunk;
        out += chunk;
        count -= chunk;
    }
}

void PackageReader::RequireRemaining(std::uint64_t count) const {
    const std::uint64_t remaining = fileSize_ > consumed_ ? fileSize_ - consumed_ : 0;
    if (count > remaining) FailStreamRead();
}

std::int32_t PackageReader::ReadInt32() {
    std::uint8_t bytes[4];
    ReadBytes(bytes, sizeof bytes);
    const std::uint32_t value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                                std::uint32_t{bytes[3]} << 24;
    return static_cast<std::int32_t>(value);
}

std::int32_t PackageReader::ReadIntegerWithTag(std::uint8_t tag) {
    switch (tag) {
        case kTagInt8:
            return static_cast<std::int8_t>(ReadByte());
        case kTagInt16: {
            const std::uint8_t low = ReadByte();
            const std::uint8_t high = ReadByte();
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
        }
        case kTagInt32:
            return ReadInt32();
        default:
            FailInvalidValue();
    }
}

std::int32_t PackageReader::ReadInteger() {
    return ReadIntegerWithTag(ReadByte());
}

std::string PackageReader::ReadString() {
    const std::uint8_t tag = ReadByte();
    if (tag == kTagString) {
        std::string text(ReadByte(), '\0');
        ReadBytes(text.data(), text.size());
        return Windows1251ToUtf8(text);
    }
    if (tag != kTagLongString && tag != kTagWideString && tag != kTagUtf8String) FailInvalidValue();

    const std::int32_t length = ReadInt32();
    if (length < 0) FailInvalidValue();
    const auto count = static_cast<std::size_t>(length);

    if (tag == kTagWideString) {
        RequireRemaining(std::uint64_t{count} * 2);
        std::u16string wide;
        Allocate([&] { wide.resize(count); });
        ReadBytes(wide.data(), count * 2);
        if constexpr (std::endian::native == std::endian::big) {
            for (char16_t& unit : wide) unit = static_cast<char16_t>(unit << 8 | unit >> 8);
        }
        return Utf16ToUtf8(wide);
    }

    RequireRemaining(count);
    std::string text;
    Allocate([&] { text.resize(count); });
    ReadBytes(text.data(), count);
    if (tag == kTagUtf8String) return Utf16ToUtf8(DecodePackageUtf8(text));
    return Windows1251ToUtf8(text);
}

bool PackageReader::ReadBoolean() {
    return ReadByte() == kTagTrue;
}

std::uint64_t PackageReader::ReadBlobLength() {
    const std::int32_t length = ReadInteger();
    if (length < 0) {
        throw EOutOfMemory(
            Translate(packagetext::kNegativeBlobLength, {path_, std::string(messages::kOutOfMemoryExpandingStream)}));
    }
    const auto count = static_cast<std::uint64_t>(length);
    // A blob longer than the rest of the file would fail when its bytes run out; failing first spares the allocation,
    // and the file or the pieces a caller would start.
    RequireRemaining(count);
    return count;
}

void PackageReader::ReadBlob(std::vector<std::uint8_t>& buffer) {
    const auto count = static_cast<std::size_t>(ReadBlobLength());
    Allocate([&] {
        if (count > buffer.capacity()) std::vector<std::uint8_t>().swap(buffer);  // never hold the old and new at once
        buffer.resize(count);
    });
    ReadBytes(buffer.data(), count);
}

std::uint64_t PackageReader::SkipBlob() {
    const std::uint64_t count = ReadBlobLength();
    if (count <= blockEnd_ - blockPos_) {
        blockPos_ += static_cast<std::size_t>(count);
    } else {
        if (!stream_) FailStreamRead();
        blockPos_ = blockEnd_ = 0;
        stream_->Seek(consumed_ + count);
    }
    consumed_ += count;
    return count;
}

void PackageReader::ReadBlobInPieces(const PieceTaker& take) {
    PassBlobPieces(ReadBlobLength(), take);
}

void PackageReader::PassBlobPieces(std::uint64_t count, const PieceTaker& take) {
    // What the read-ahead holds of the blob first, then the rest straight from the file into the piece buffer.
    const std::size_t ahead = static_cast<std::size_t>(std::min<std::uint64_t>(count, blockEnd_ - blockPos_));
    if (ahead > 0) take(block_.data() + blockPos_, ahead);
    blockPos_ += ahead;
    consumed_ += ahead;
    count -= ahead;
    if (count == 0) return;
    if (!stream_) FailStreamRead();
    // Sized for this blob when it is small: a package of tiny blobs never asks for the whole piece.
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, kPieceSize));
    if (piece_.size() < wanted) Allocate([&] { piece_.resize(wanted); });
    // The first piece ends where a block of the file ends, so that the system copies whole pages for the rest.
    const auto intoBlock = static_cast<std::size_t>(consumed_ % kBlockSize);
    std::size_t pieceSize = piece_.size() > intoBlock ? piece_.size() - intoBlock : piece_.size();
    while (count > 0) {
        const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(count, pieceSize));
        pieceSize = piece_.size();
        stream_->ReadBuffer(piece_.data(), size);
        consumed_ += size;
        take(piece_.data(), size);
        count -= size;
    }
}

}  // namespace morvex

namespace morvex {

void PackageReader::ReadBlobToFile(const std::string& path) {
    try {
        CopyBlobInto(path);
    } catch (...) {
        // A file of this name left from an earlier package would pass for this one's at the next install.
        RemoveFile(path);
        throw;
    }
}

void PackageReader::CopyBlobInto(const std::string& path) {
    // Checked before the file is begun: a blob the package cannot hold costs no disk.
    const std::uint64_t count = ReadBlobLength();
    // Extracted files are made again from the package at every reading, so a power cut need not find them whole:
    // they are not forced to the disk before the rename.
    ReplacingFile file(path, ReplacingFile::Purpose::Write, ReplacingFile::Sync::Unsynced);
    if (file.Begin() != 0) throw EFCreateError(messages::CannotCreateFile(path));
    PassBlobPieces(count, [&](const std::uint8_t* piece, std::size_t size) {
        if (file.Write(piece, size) != 0) throw EWriteError(messages::kStreamWriteError);
    });
    if (file.Flush() != 0) throw EWriteError(messages::kStreamWriteError);
    if (file.Commit() != 0) throw EFCreateError(messages::CannotCreateFile(path));
}

}  // namespace morvex
