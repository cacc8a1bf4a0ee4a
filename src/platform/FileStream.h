#pragma once
// Files read or written as a whole, the way package files, pictures and extracted blobs are handled.
// Paths are program texts (ANSI code page, "\" or "/" between folders); relative ones start at the current folder.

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
    enum class Sharing { DenyWrite, Exclusive };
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

// Creates a file or empties an existing one; "Cannot create file %s" with the path as passed when it cannot.
class FileWriteStream : public WriteStream {
public:
    explicit FileWriteStream(const std::string& path);
    ~FileWriteStream() override;
    FileWriteStream(const FileWriteStream&) = delete;
    FileWriteStream& operator=(const FileWriteStream&) = delete;

    void WriteBuffer(const void* buffer, std::size_t count) override;  // "Stream write error"

private:
    std::unique_ptr<NativeFile> file_;
};

// Creates or replaces the file at path with exactly these bytes.
// Every byte of the file, read at once: the buffer is sized by what the file holds, never by a guess. "Cannot open
// file %s", "Stream read error", or EOutOfMemory when the file is larger than memory can hold.
std::string ReadWholeFile(const std::string& path);

void WriteWholeFile(const std::string& path, const void* data, std::size_t size);

}  // namespace morvex
