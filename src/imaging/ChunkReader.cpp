/*
 * Buffers a stream in one chunk, where the bytes from begin_ to end_ are read but not yet taken.
 * Ensure refills it, and the copying and skipping methods take what it holds first, so bytes come
 * out in stream order. Once a read returns 0 bytes, atEnd_ stays set and the stream is not asked
 * again.
 */
#include "imaging/ChunkReader.h"

#include <algorithm>
#include <cstring>

namespace morvex {

ChunkReader::ChunkReader(ReadStream& stream)
    : stream_(stream), buffer_(std::make_unique_for_overwrite<std::uint8_t[]>(kChunkSize)) {}

// A stream may hand out fewer bytes than asked before its end (a pipe, a stream over another stream), so only a
// read of 0 bytes counts as the end.
std::size_t ChunkReader::Fill(std::uint8_t* target, std::size_t count) {
    std::size_t done = 0;
    while (done < count && !atEnd_) {
        const std::size_t got = stream_.Read(target + done, count - done);
        if (got == 0) atEnd_ = true;
        done += got;
    }
    return done;
}

std::size_t ChunkReader::Ensure(std::size_t count) {
    count = std::min(count, kChunkSize);
    if (Available() >= count || atEnd_) return Available();
    // Unread bytes move to the front to make room, so a pointer from Data() holds only until the
    // next refill.
    std::memmove(buffer_.get(), Data(), Available());
    end_ = Available();
    begin_ = 0;
    end_ += Fill(buffer_.get() + end_, kChunkSize - end_);
    return Available();
}

std::size_t ChunkReader::ReadInto(void* target, std::size_t count) {
    if (count == 0) return 0;
    auto* out = static_cast<std::uint8_t*>(target);
    std::size_t done = std::min(count, Available());
    std::memcpy(out, Data(), done);
    Consume(done);
    if (done == count) return done;
    // The buffer is empty here, so a large rest can bypass it: with 10 bytes buffered, a request
    // for 100000 reads 99990 directly.
    if (count - done >= kChunkSize) return done + Fill(out + done, count - done);
    Ensure(count - done);
    const std::size_t rest = std::min(count - done, Available());
    std::memcpy(out + done, Data(), rest);
    Consume(rest);
    return done + rest;
}

void ChunkReader::ReadPadded(void* target, std::size_t count) {
    const std::size_t done = ReadInto(target, count);
    std::memset(static_cast<std::uint8_t*>(target) + done, 0, count - done);
}

void ChunkReader::Skip(std::size_t count) {
    while (count > 0) {
        // Ensure caps its count at one chunk, so a long skip takes several rounds; 0 means the
        // stream has ended.
        if (Ensure(count) == 0) return;
        const std::size_t step = std::min(count, Available());
        Consume(step);
        count -= step;
    }
}

}  // namespace morvex
