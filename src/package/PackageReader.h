#pragma once
// The sequential reader of a package file: a flat run of tagged values, read front to back in one pass. Callers know
// the layout and ask for each value in turn; skipping a value means reading and discarding it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvex {

class FileReadStream;

class PackageReader {
public:
    // Opens the file without sharing; "Cannot open file %s" with the path as passed when it cannot.
    explicit PackageReader(const std::string& path);
    ~PackageReader();
    PackageReader(const PackageReader&) = delete;
    PackageReader& operator=(const PackageReader&) = delete;

    // Tags 2, 3 and 4, sign-extended; any other tag is "Invalid property value".
    std::int32_t ReadInteger();
    // Tags 6, 12, 18 and 20, delivered as UTF-8 (the 8-bit tags read as Windows-1251); any other tag is "Invalid
    // property value".
    std::string ReadString();
    // One byte: 9 is true, anything else false. Never fails on the byte's value.
    bool ReadBoolean();
    // An Integer length, then that many raw bytes; afterwards buffer holds exactly those bytes.
    // A negative length is EOutOfMemory: the package named as damaged, "Out of memory while expanding memory stream"
    // as the cause.
    void ReadBlob(std::vector<std::uint8_t>& buffer);
    // A Blob copied straight into a file at path, a piece at a time, so that a blob of any size never stands in memory
    // whole. The file is whole or absent: the bytes go to a temporary file beside it, which replaces it only once the
    // blob has been read to its end, and on any failure no file of that name is left, not even an older one.
    // "Cannot create file %s" and "Stream write error" come from the file.
    void ReadBlobToFile(const std::string& path);
    // A Blob handed to take a piece at a time (at most 1 MiB each, in order, all through one buffer that is reused),
    // for a caller that passes the bytes on rather than keeps them. Fails as ReadBlob does, before the first piece when
    // the rest of the file cannot hold the blob; a failing read midway stops after the pieces already taken.
    using PieceTaker = std::function<void(const std::uint8_t* piece, std::size_t size)>;
    void ReadBlobInPieces(const PieceTaker& take);
    // Moves past a Blob without reading its bytes, as a reading that wants only the values around the big blobs does;
    // returns its length. Fails as ReadBlob does, and with "Stream read error" when the file is shorter than the blob.
    std::uint64_t SkipBlob();

    // Releases the file; the destructor does the same. Reads after closing fail with "Stream read error".
    void Close();

private:
    std::uint8_t ReadByte();
    void ReadBytes(void* destination, std::size_t count);
    // Fails before anything is allocated when the rest of the file cannot hold count bytes.
    void RequireRemaining(std::uint64_t count) const;
    std::int32_t ReadInt32();
    std::int32_t ReadIntegerWithTag(std::uint8_t tag);
    void Refill();
    // A Blob's Integer length, checked against the rest of the file.
    std::uint64_t ReadBlobLength();
    void CopyBlobInto(const std::string& path);
    void PassBlobPieces(std::uint64_t count, const PieceTaker& take);

    static constexpr std::size_t kBlockSize = 4096;
    static constexpr std::size_t kPieceSize = 1 << 20;

    std::string path_;
    std::unique_ptr<FileReadStream> stream_;
    std::uint64_t fileSize_ = 0;
    std::uint64_t consumed_ = 0;  // bytes handed out to values so far
    std::array<std::uint8_t, kBlockSize> block_{};
    std::size_t blockPos_ = 0;
    std::size_t blockEnd_ = 0;
    std::vector<std::uint8_t> piece_;  // the one buffer that blobs pass through on their way to their files
};

}  // namespace morvex
