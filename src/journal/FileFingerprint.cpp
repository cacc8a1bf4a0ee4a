#include "journal/FileFingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingFiles.h"
#include "platform/SystemError.h"

namespace morvex {

namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

constexpr std::size_t kStripe = 32;

std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return value << bits | value >> (64 - bits);
}

// Little-endian, whatever the machine: the value must be the same wherever the file is read again.
std::uint64_t Read64(const unsigned char* bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

std::uint64_t Read32(const unsigned char* bytes) {
    std::uint64_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t input) {
    return RotateLeft(lane + input * kPrime2, 31) * kPrime1;
}

std::uint64_t MergeLane(std::uint64_t hash, std::uint64_t lane) {
    return (hash ^ Round(0, lane)) * kPrime1 + kPrime4;
}

void AddStripes(std::uint64_t (&lanes)[4], const unsigned char* bytes, std::size_t stripes) {
    std::uint64_t a = lanes[0], b = lanes[1], c = lanes[2], d = lanes[3];
    for (std::size_t i = 0; i < stripes; ++i, bytes += kStripe) {
        a = Round(a, Read64(bytes));
        b = Round(b, Read64(bytes + 8));
        c = Round(c, Read64(bytes + 16));
        d = Round(d, Read64(bytes + 24));
    }
    lanes[0] = a, lanes[1] = b, lanes[2] = c, lanes[3] = d;
}

}  // namespace

FingerprintBuilder::FingerprintBuilder(FingerprintHash kind)
    : kind_(kind), fnv_(kFnvOffset), lanes_{kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1}, stripe_{} {}

void FingerprintBuilder::Add(const unsigned char* bytes, std::size_t count) {
    size_ += count;
    if (kind_ == FingerprintHash::Fnv1a) {
        for (std::size_t i = 0; i < count; ++i) fnv_ = (fnv_ ^ bytes[i]) * kFnvPrime;
        return;
    }
    if (pending_ > 0) {
        const std::size_t taken = std::min(count, kStripe - pending_);
        std::memcpy(stripe_ + pending_, bytes, taken);
        pending_ += taken;
        bytes += taken;
        count -= taken;
        if (pending_ < kStripe) return;
        AddStripes(lanes_, stripe_, 1);
        pending_ = 0;
    }
    AddStripes(lanes_, bytes, count / kStripe);
    pending_ = count % kStripe;
    std::memcpy(stripe_, bytes + count - pending_, pending_);
}

FileFingerprint FingerprintBuilder::Result() const {
    if (kind_ == FingerprintHash::Fnv1a) return {true, size_, fnv_, kind_};
    std::uint64_t hash = kPrime5;
    if (size_ >= kStripe) {
        hash =
            RotateLeft(lanes_[0], 1) + RotateLeft(lanes_[1], 7) + RotateLeft(lanes_[2], 12) + RotateLeft(lanes_[3], 18);
        for (const std::uint64_t lane : lanes_) hash = MergeLane(hash, lane);
    }
    hash += size_;
    const unsigned char* rest = stripe_;
    std::size_t left = pending_;
    for (; left >= 8; left -= 8, rest += 8) hash = RotateLeft(hash ^ Round(0, Read64(rest)), 27) * kPrime1 + kPrime4;
    if (left >= 4) {
        hash = RotateLeft(hash ^ Read32(rest) * kPrime1, 23) * kPrime2 + kPrime3;
        left -= 4;
        rest += 4;
    }
    for (; left > 0; --left, ++rest) hash = RotateLeft(hash ^ *rest * kPrime5, 11) * kPrime1;
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return {true, size_, hash, kind_};
}

FileFingerprint FingerprintOfFile(const std::string& path, FingerprintHash kind) {
    if (!FileExists(path)) return {false, 0, 0, kind};
    FileReadStream file(path);
    FingerprintBuilder builder(kind);
    // Blocks of up to 1 MiB, no larger than the file and not set to zero first: most files hashed are small.
    const auto blockSize = static_cast<std::size_t>(std::clamp<std::uint64_t>(file.Size(), 1, std::uint64_t{1} << 20));
    const std::unique_ptr<unsigned char[]> block(new unsigned char[blockSize]);
    while (const std::size_t got = file.Read(block.get(), blockSize)) builder.Add(block.get(), got);
    return builder.Result();
}

namespace {

// Runs a copy that shows its bytes as it writes them (copy returns 0 or the system's error number): the fingerprint of
// what it wrote.
template <typename Copy>
std::optional<FileFingerprint> HashedAsCopied(FingerprintHash kind, const Copy& copy) {
    FingerprintBuilder builder(kind);
    const CopiedBytes see = [&builder](const void* bytes, std::size_t count) {
        builder.Add(static_cast<const unsigned char*>(bytes), count);
    };
    if (const int error = copy(see)) {
        syserr::SetLastError(error);
        return std::nullopt;
    }
    return builder.Result();
}

}  // namespace

std::optional<FileFingerprint> CopyFingerprinted(const std::string& from, const std::string& to, FingerprintHash kind) {
    return HashedAsCopied(kind, [&](const CopiedBytes& see) { return ReplacingFile::Copy(from, to, see); });
}

std::optional<FileFingerprint> CopyFingerprinted(ReplacingFiles& batch, const std::string& from, const std::string& to,
                                                 FingerprintHash kind) {
    return HashedAsCopied(kind, [&](const CopiedBytes& see) { return batch.Copy(from, to, see); });
}

std::optional<FileFingerprint> LinkFingerprinted(ReplacingFiles& batch, const std::string& from, const std::string& to,
                                                 FingerprintHash kind) {
    return HashedAsCopied(kind, [&](const CopiedBytes& see) { return batch.Link(from, to, see); });
}

FileFingerprint FingerprintOfBytes(std::string_view bytes, FingerprintHash kind) {
    FingerprintBuilder builder(kind);
    builder.Add(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return builder.Result();
}

std::string FingerprintText(const FileFingerprint& print) {
    if (!print.exists) return "absent";
    static const char digits[] = "0123456789abcdef";
    std::string hash(16, '0');
    for (int i = 15; i >= 0; --i) hash[static_cast<std::size_t>(i)] = digits[(print.hash >> ((15 - i) * 4)) & 0xF];
    return std::to_string(print.size) + ":" + hash;
}

std::optional<FileFingerprint> ParseFingerprint(std::string_view text, FingerprintHash kind) {
    if (text == "absent") return FileFingerprint{false, 0, 0, kind};
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 20 || text.size() - colon - 1 != 16) return {};
    FileFingerprint print{true, 0, 0, kind};
    for (const char c : text.substr(0, colon)) {
        if (c < '0' || c > '9') return {};
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (print.size > (UINT64_MAX - digit) / 10) return {};
        print.size = print.size * 10 + digit;
    }
    for (const char c : text.substr(colon + 1)) {
        std::uint64_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint64_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint64_t>(c - 'a' + 10);
        } else {
            return {};
        }
        print.hash = print.hash << 4 | digit;
    }
    return print;
}

const char* FormatVersionOf(FingerprintHash kind) {
    return kind == FingerprintHash::Fnv1a ? "1" : "2";
}

std::optional<FingerprintHash> HashOfFormatVersion(std::string_view version) {
    for (const FingerprintHash kind : {FingerprintHash::Fnv1a, FingerprintHash::Xxh64}) {
        if (version == FormatVersionOf(kind)) return kind;
    }
    return std::nullopt;
}

}  // namespace morvex
