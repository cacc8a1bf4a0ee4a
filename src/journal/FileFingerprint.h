#pragma once
// What the install journal and the history's records know of a file's bytes: whether it exists, their size and a
// 64-bit hash of them, so that a later restore or uninstall can tell a file that someone changed since.
//
// Two hashes: FNV-1a, a byte at a time, which the first version of both files used, and XXH64, which the current
// versions use (it hashes eight bytes at a time in four independent lanes: many times faster over a model of tens of
// megabytes). A fingerprint carries the hash it was made with, and a file is always compared with a fingerprint in
// that fingerprint's own hash, so a journal or record written by an earlier version keeps working.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvex {

class ReplacingFiles;

enum class FingerprintHash {
    Fnv1a,  // FNV-1a, 64 bits: version 1 of the journal and the record
    Xxh64,  // XXH64 with seed 0: what the program writes now
};
inline constexpr FingerprintHash kCurrentFingerprintHash = FingerprintHash::Xxh64;

struct FileFingerprint {
    bool exists = false;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    FingerprintHash kind = kCurrentFingerprintHash;

    // Two absent files are alike whatever hash they were looked at with; files that exist are alike when the same
    // hash gives the same size and value.
    bool operator==(const FileFingerprint& other) const {
        if (!exists || !other.exists) return exists == other.exists;
        return size == other.size && hash == other.hash && kind == other.kind;
    }
};

// Hashes bytes given in pieces of any size: the same value as the whole at once.
class FingerprintBuilder {
public:
    explicit FingerprintBuilder(FingerprintHash kind);
    void Add(const unsigned char* bytes, std::size_t count);
    FileFingerprint Result() const;

private:
    FingerprintHash kind_;
    std::uint64_t size_ = 0;
    std::uint64_t fnv_;
    std::uint64_t lanes_[4];
    unsigned char stripe_[32];  // XXH64's bytes not yet making a whole stripe of 32
    std::size_t pending_ = 0;
};

// The fingerprint of a file as it is now; exists is false when there is no such file. "Cannot open file %s" or
// "Stream read error" when it is there but cannot be read.
FileFingerprint FingerprintOfFile(const std::string& path, FingerprintHash kind);
// The same fingerprint of bytes in memory: what a file holding exactly these bytes gives.
FileFingerprint FingerprintOfBytes(std::string_view bytes, FingerprintHash kind);
// Copies from onto to as ReplacingFile::Copy does, hashing the bytes as they are written: the fingerprint of what the
// copy holds, without reading it again. Nothing when the copy failed (syserr::LastError() gives the reason).
std::optional<FileFingerprint> CopyFingerprinted(const std::string& from, const std::string& to, FingerprintHash kind);
// The same as the next copy of a batch (platform/ReplacingFiles.h): the fingerprint of what its temporary holds, which
// the batch's Commit then renames into place.
std::optional<FileFingerprint> CopyFingerprinted(ReplacingFiles& batch, const std::string& from, const std::string& to,
                                                 FingerprintHash kind);
// The same as the next step of a batch that shares from's bytes where the system allows (ReplacingFiles::Link).
std::optional<FileFingerprint> LinkFingerprinted(ReplacingFiles& batch, const std::string& from, const std::string& to,
                                                 FingerprintHash kind);
// A file's fingerprint now, in the hash of one known before: what to compare that one with.
inline FileFingerprint FingerprintOfFileLike(const std::string& path, const FileFingerprint& known) {
    return FingerprintOfFile(path, known.kind);
}

// A fingerprint on a line of the journal or a record: "absent", or size:hash with the hash as 16 lower-case hex
// digits (the hash it was made with is the file's version's); nothing when the text is not one.
std::string FingerprintText(const FileFingerprint& print);
std::optional<FileFingerprint> ParseFingerprint(std::string_view text, FingerprintHash kind);

// The journal and the record have the same versions, which differ in their hash alone: "1" FNV-1a, "2" XXH64.
const char* FormatVersionOf(FingerprintHash kind);
std::optional<FingerprintHash> HashOfFormatVersion(std::string_view version);

}  // namespace morvex
