#pragma once
// An open file of the operating system. The one place where each platform opens, reads and writes files; the
// streams and text files above it turn its system error numbers into the program's messages. Opening for writing
// and writing pass the fault seam (FaultInjection.h) on their way to the system.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace morvex {

class NativeFile {
public:
    enum class Open {
        ReadExisting,       // read only; the file must exist
        CreateOrEmpty,      // write only; created or emptied
        CreateOrOverwrite,  // write only; created, or written over from its first byte and cut with CutHere
        AppendExisting,     // write only, after the last byte; the file must exist
        CreateNew,          // write only; fails when the name exists (temporary files)
    };
    enum class Share {
        DenyWrite,   // others may read, not write
        Exclusive,   // others may not open the file at all
        AllowWrite,  // others may read and write: a reader of a file another process may be appending to
    };

    // The path is a program text; null and *error set to a system error number when it cannot be opened.
    static std::unique_ptr<NativeFile> OpenFile(const std::string& path, Open open, Share share, int* error);

    ~NativeFile();
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    // Reads up to count bytes into *done (0 at the end); false and *error on failure.
    bool Read(void* buffer, std::size_t count, std::size_t* done, int* error);
    // Moves the position of the next read to offset bytes from the start; false and *error on failure. A reader that
    // seeks passes over what it does not want: from the first seek on, the system reads no further ahead than each
    // read asks, or passing over a 30 MB model would have it read megabytes of the model into its cache (Windows
    // reads ahead only after reads that follow one another, and needs no telling).
    bool Seek(std::uint64_t offset, int* error);
    // Writes all count bytes; false and *error when not all could be written.
    bool Write(const void* buffer, std::size_t count, int* error);
    // Ends the file at the position of the next write; false and *error on failure.
    bool CutHere(int* error);
    // Puts what was written on the disk, with the size that reaches it; false and *error on failure.
    bool ToDisk(int* error);
    // Closes (ToDisk puts the bytes on the disk first); false and *error on failure. The destructor closes silently.
    bool Close(int* error);
    std::uint64_t Size() const;

private:
    // The system's part, per platform.
    static std::unique_ptr<NativeFile> OpenNative(const std::string& path, Open open, Share share, int* error);
    bool WriteNative(const void* buffer, std::size_t count, int* error);

    explicit NativeFile(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_;
    bool readingAhead_ = true;
};

}  // namespace morvex
