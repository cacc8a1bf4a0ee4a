#pragma once
// Reads a byte stream in large chunks so that decoders can look at the bytes through a plain pointer instead of
// making a virtual call for every packet. It reads ahead: after decoding, the stream's position is past the bytes
// the decoder took, by up to one chunk.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Stream.h"

namespace morvex {

class ChunkReader {
public:
    static constexpr std::size_t kChunkSize = 64 * 1024;

    explicit ChunkReader(ReadStream& stream);

    // The bytes read from the stream and not yet taken.
    const std::uint8_t* Data() const { return buffer_.get() + begin_; }
    std::size_t Available() const { return end_ - begin_; }
    void Consume(std::size_t count) { begin_ += count; }

    // Tries to have at least count (at most kChunkSize) bytes available; returns how many are, fewer only at the
    // end of the stream.
    std::size_t Ensure(std::size_t count);

    // Copies up to count bytes to target, taking large requests straight from the stream; fewer only at the end.
    std::size_t ReadInto(void* target, std::size_t count);
    // Copies count bytes to target, with zero bytes in place of those the stream does not have.
    void ReadPadded(void* target, std::size_t count);
    void Skip(std::size_t count);

private:
    std::size_t Fill(std::uint8_t* target, std::size_t count);

    ReadStream& stream_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
};

}  // namespace morvex
