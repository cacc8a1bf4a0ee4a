#pragma once
// A file written as a stream whose new version takes the place of the old one only when whole: the bytes go to a
// temporary file beside it (ReplacingFile), and Commit renames it over the file. Dropped without Commit (an error on
// the way), it removes the temporary and the file stays as it was. For files that must be whole or absent, such as
// the blobs extracted from a package.

#include <string>

#include "platform/ReplacingFile.h"
#include "platform/Stream.h"

namespace morvex {

class FileReplaceStream : public WriteStream {
public:
    // "Cannot create file %s" with the path as passed when the file may not be replaced or no temporary can be made.
    explicit FileReplaceStream(const std::string& path, ReplacingFile::Sync sync = ReplacingFile::Sync::ToDisk);
    FileReplaceStream(const FileReplaceStream&) = delete;
    FileReplaceStream& operator=(const FileReplaceStream&) = delete;

    void WriteBuffer(const void* buffer, std::size_t count) override;  // "Stream write error"
    // "Stream write error" when the bytes cannot be put on the disk, "Cannot create file %s" when the rename fails.
    void Commit();

private:
    std::string path_;
    ReplacingFile file_;
};

}  // namespace morvex
