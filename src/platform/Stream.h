#pragma once
// Byte streams that readers and writers of file formats work on, so that a format can be read from a file or from
// memory alike.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvex {

class ReadStream {
public:
    virtual ~ReadStream() = default;
    // Reads up to count bytes; returns how many were read, 0 at the end.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Reads exactly count bytes or fails with "Stream read error".
    void ReadBuffer(void* buffer, std::size_t count);
    // How many bytes are left to read, when the stream knows: a reader checks a size its input claims against it
    // before it allocates.
    virtual std::optional<std::uint64_t> Remaining() const { return std::nullopt; }
};

class WriteStream {
public:
    virtual ~WriteStream() = default;
    // Writes all count bytes or fails with "Stream write error".
    virtual void WriteBuffer(const void* buffer, std::size_t count) = 0;
};

class MemoryReadStream : public ReadStream {
public:
    MemoryReadStream(const void* data, std::size_t size) : data_(static_cast<const std::uint8_t*>(data)), size_(size) {}
    std::size_t Read(void* buffer, std::size_t count) override;
    std::optional<std::uint64_t> Remaining() const override { return size_ - position_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// The rest of the stream, read in pieces until it ends: the buffer grows with the bytes that are there.
std::vector<std::uint8_t> ReadToEnd(ReadStream& stream);

class MemoryWriteStream : public WriteStream {
public:
    void WriteBuffer(const void* buffer, std::size_t count) override;
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace morvex
