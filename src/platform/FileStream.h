#pragma once
// Files read or written as a whole, the way package files, pictures and extracted blobs are handled.
// Paths are program texts (UTF-8, "\" or "/" between folders); relative ones start at the current folder.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Stream.h"

namespace morvex {

class NativeFile;

// Opens an existing file for reading; "Cannot open file %s" with the path as passed when it cannot.
// Package files are opened without sharing where the system supports it: nobody else may open them meanwhile.
class FileReadStream : public ReadStream {
public:
    enum class Sharing { DenyWrite, Exclusive, AllowWrite };
    explicit FileReadStream(const std::string& path, Sharing sharing = Sharing::DenyWrite);
    ~FileReadStream() override;
    FileReadStream(const FileReadStream&) = delete;
    FileReadStream& operator=(const FileReadStream&) = delete;

    std::size_t Read(void* buffer, std::size_t count) override;  // "Stream read error" when the system fails
    std::uint64_t Size() const;
    // The next read starts offset bytes from the file's start; "Stream read error" when the system fails.
    void Seek(std::uint64_t offset);

private:
    std::unique_ptr<NativeFile> file_;
};

// Creates a file, or empties an existing one or writes over it; "Cannot create file %s" with the path as passed when
// it cannot. A file written over ends where the writing ended once Finish has run, or the destructor, which cuts it
// silently: the way for a work file written again and again, since emptying a file just written makes some file
// systems (ext4) wait for its old bytes to reach the disk.
class FileWriteStream : public WriteStream {
public:
    enum class Existing { Empty, WriteOver };
    explicit FileWriteStream(const std::string& path, Existing existing = Existing::Empty);
    ~FileWriteStream() override;
    FileWriteStream(const FileWriteStream&) = delete;
    FileWriteStream& operator=(const FileWriteStream&) = delete;

    void WriteBuffer(const void* buffer, std::size_t count) override;  // "Stream write error"
    // Ends a file written over here: "Stream write error" when the system fails.
    void Finish();

private:
    bool writtenOver_;
    std::unique_ptr<NativeFile> file_;
};

// Every byte of the file, read at once: the buffer is sized by what the file holds, never by a guess. "Cannot open
// file %s", "Stream read error", or EOutOfMemory when the file is larger than memory can hold.
std::string ReadWholeFile(const std::string& path);

// Creates or replaces the file at path with exactly these bytes, writing over an existing file.
void WriteWholeFile(const std::string& path, const void* data, std::size_t size);

}  // namespace morvex
