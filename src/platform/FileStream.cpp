#include "platform/FileStream.h"

#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/NativeFile.h"

namespace morvex {

FileReadStream::FileReadStream(const std::string& path, Sharing sharing) {
    int error = 0;
    const auto share = sharing == Sharing::Exclusive    ? NativeFile::Share::Exclusive
                       : sharing == Sharing::AllowWrite ? NativeFile::Share::AllowWrite
                                                        : NativeFile::Share::DenyWrite;
    file_ = NativeFile::OpenFile(path, NativeFile::Open::ReadExisting, share, &error);
    if (!file_) throw EFOpenError(messages::CannotOpenFile(path));
}

// Defined here because the header only declares NativeFile, and unique_ptr needs the complete type
// to delete it.
FileReadStream::~FileReadStream() = default;

std::size_t FileReadStream::Read(void* buffer, std::size_t count) {
    std::size_t done = 0;
    int error = 0;
    if (!file_->Read(buffer, count, &done, &error)) throw EReadError(messages::kStreamReadError);
    return done;
}

std::uint64_t FileReadStream::Size() const {
    return file_->Size();
}

void FileReadStream::Seek(std::uint64_t offset) {
    int error = 0;
    if (!file_->Seek(offset, &error)) throw EReadError(messages::kStreamReadError);
}

FileWriteStream::FileWriteStream(const std::string& path, Existing existing)
    : writtenOver_(existing == Existing::WriteOver) {
    int error = 0;
    const auto open = writtenOver_ ? NativeFile::Open::CreateOrOverwrite : NativeFile::Open::CreateOrEmpty;
    file_ = NativeFile::OpenFile(path, open, NativeFile::Share::Exclusive, &error);
    if (!file_) throw EFCreateError(messages::CannotCreateFile(path));
}

// A constructor that threw does not get here, so file_ is set. After Finish this cuts once more at
// the same position, which changes nothing.
FileWriteStream::~FileWriteStream() {
    int ignored = 0;
    if (writtenOver_) file_->CutHere(&ignored);
}

void FileWriteStream::Finish() {
    int error = 0;
    // Writing 4 bytes over a file of 10 leaves 6 old bytes at the end until this cut. A file
    // emptied on opening has no such tail.
    if (writtenOver_ && !file_->CutHere(&error)) throw EWriteError(messages::kStreamWriteError);
}

void FileWriteStream::WriteBuffer(const void* buffer, std::size_t count) {
    int error = 0;
    if (!file_->Write(buffer, count, &error)) throw EWriteError(messages::kStreamWriteError);
}

std::string ReadWholeFile(const std::string& path) {
    FileReadStream stream(path);
    const std::uint64_t size = stream.Size();
    std::string bytes;
    // Checked before the cast below, which could otherwise shorten a 64-bit size where size_t is
    // narrower.
    if (size > bytes.max_size()) throw EOutOfMemory(messages::kOutOfMemoryExpandingStream);
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // One read may bring fewer bytes than asked for, so each goes on where the last one
        // stopped.
        const std::size_t done = stream.Read(bytes.data() + filled, bytes.size() - filled);
        // The file ended before the size it had at the start; without this the loop would not
        // finish.
        if (done == 0) break;
        filled += done;
    }
    // Drops the zero bytes that resize put where nothing was read.
    bytes.resize(filled);
    return bytes;
}

void WriteWholeFile(const std::string& path, const void* data, std::size_t size) {
    FileWriteStream stream(path, FileWriteStream::Existing::WriteOver);
    stream.WriteBuffer(data, size);
    stream.Finish();
}

}  // namespace morvex
