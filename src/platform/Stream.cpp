/*
 * Builds whole reads out of a Read that may give fewer bytes than asked, and serves streams from
 * memory.
 */
#include "platform/Stream.h"

#include <algorithm>
#include <cstring>

#include "platform/Errors.h"
#include "platform/Messages.h"

namespace morvex {

void ReadStream::ReadBuffer(void* buffer, std::size_t count) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    while (count > 0) {
        // A short read only advances out; 0 with bytes still wanted is the failure.
        const std::size_t done = Read(out, count);
        if (done == 0) throw EReadError(messages::kStreamReadError);
        out += done;
        count -= done;
    }
}

std::vector<std::uint8_t> ReadToEnd(ReadStream& stream) {
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<std::uint8_t> bytes;
    for (;;) {
        const std::size_t filled = bytes.size();
        bytes.resize(filled + kPiece);
        const std::size_t got = stream.Read(bytes.data() + filled, kPiece);
        // Cuts off the unfilled part of the piece: 100000 bytes in memory arrive as 65536, 34464
        // and a final 0.
        bytes.resize(filled + got);
        if (got == 0) return bytes;
    }
}

std::size_t MemoryReadStream::Read(void* buffer, std::size_t count) {
    // position_ never passes size_, so the subtraction cannot wrap.
    const std::size_t done = std::min(count, size_ - position_);
    if (done > 0) std::memcpy(buffer, data_ + position_, done);
    position_ += done;
    return done;
}

void MemoryWriteStream::WriteBuffer(const void* buffer, std::size_t count) {
    const auto* in = static_cast<const std::uint8_t*>(buffer);
    bytes_.insert(bytes_.end(), in, in + count);
}

}  // namespace morvex
