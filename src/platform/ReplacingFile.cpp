#include "platform/ReplacingFile.h"

#include <utility>

#include "platform/FaultInjection.h"
#include "platform/SystemError.h"

namespace morvex {

ReplacingFile::ReplacingFile(std::string path, Purpose purpose, Sync sync)
    : path_(std::move(path)), purpose_(purpose), sync_(sync) {}

int ReplacingFile::Replace(const std::string& path, std::string_view bytes) {
    ReplacingFile file(path);
    int error = file.Begin();
    if (error == 0) error = file.Write(bytes.data(), bytes.size());
    if (error == 0) error = file.Commit();
    return error;
}

int ReplacingFile::Copy(const std::string& from, const std::string& to, const CopiedBytes& seen) {
    ReplacingFile file(to, Purpose::Copy);
    int error = file.Begin();
    if (error == 0) error = file.CopyFrom(from, seen);
    if (error == 0) error = file.Commit();
    return error;
}

ReplacingFile::~ReplacingFile() {
    // After Fail this is a second call, and without Begin there was nothing to discard, so
    // DiscardNative has to bear both.
    if (state_ != State::Committed) DiscardNative();
}

int ReplacingFile::Fail(int error) {
    DiscardNative();
    state_ = State::Failed;
    return error;
}

int ReplacingFile::Begin() {
    if (state_ != State::Fresh) return Fail(syserr::kInvalidHandle);
    // Copies skip this fault point; theirs comes in Commit, under FileOperation::Copy.
    if (purpose_ == Purpose::Write) {
        if (const int injected = InjectedFault(FileOperation::OpenForWriting)) return Fail(injected);
    }
    if (const int error = BeginNative()) return Fail(error);
    state_ = State::Open;
    return 0;
}

int ReplacingFile::Write(const void* bytes, std::size_t count) {
    if (state_ != State::Open) return Fail(syserr::kInvalidHandle);
    // Left before the fault point, so an empty write does not count as a write there.
    if (count == 0) return 0;
    // The callback writes the first half, 5 bytes of 10, so that an injected fault can leave a
    // partial write behind, as a full disk does.
    const int injected = InjectedFault(FileOperation::Write, [&] { WriteNative(bytes, count / 2); });
    if (injected != 0) return Fail(injected);
    if (const int error = WriteNative(bytes, count)) return Fail(error);
    return 0;
}

int ReplacingFile::CopyFrom(const std::string& source, const CopiedBytes& seen) {
    if (state_ != State::Open) return Fail(syserr::kInvalidHandle);
    const int error = purpose_ == Purpose::Link ? LinkNative(source, seen) : CopyNative(source, seen);
    if (error != 0) return Fail(error);
    return 0;
}

// Reports nothing and leaves the state at Open, so Flush or Commit must still follow.
void ReplacingFile::StartFlush() {
    if (state_ == State::Open && sync_ == Sync::ToDisk) StartFlushNative();
}

int ReplacingFile::Park() {
    if (state_ != State::Open) return Fail(syserr::kInvalidHandle);
    bool flushed = false;
    if (const int error = ParkNative(&flushed)) return Fail(error);
    state_ = flushed ? State::Flushed : State::Parked;
    return 0;
}

int ReplacingFile::Flush() {
    if (state_ != State::Open && state_ != State::Parked) return Fail(syserr::kInvalidHandle);
    if (const int error = FlushNative()) return Fail(error);
    state_ = State::Flushed;
    return 0;
}

int ReplacingFile::Commit(bool syncFolder) {
    if (state_ == State::Open || state_ == State::Parked) {
        if (const int error = Flush()) return error;
    }
    if (state_ != State::Flushed) return Fail(syserr::kInvalidHandle);
    const FileOperation kind = purpose_ == Purpose::Write ? FileOperation::Replace : FileOperation::Copy;
    if (const int injected = InjectedFault(kind)) return Fail(injected);
    if (const int error = MoveNative()) return Fail(error);
    state_ = State::Committed;
    return syncFolder ? SyncFolder() : 0;
}

int ReplacingFile::SyncFolder() {
    if (sync_ != Sync::ToDisk) return 0;
    if (const int injected = InjectedFault(FileOperation::FolderSync)) return injected;
    return SyncFolderNative();
}

}  // namespace morvex
