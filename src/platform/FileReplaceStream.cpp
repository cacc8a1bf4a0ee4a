/*
 * Puts exceptions and message texts on top of ReplacingFile, which reports failures as error
 * numbers. The constructor begins the temporary, writes go into it, and Commit has to come last.
 */
#include "platform/FileReplaceStream.h"

#include "platform/Errors.h"
#include "platform/Messages.h"

namespace morvex {

FileReplaceStream::FileReplaceStream(const std::string& path, ReplacingFile::Sync sync)
    : path_(path), file_(path, ReplacingFile::Purpose::Write, sync) {
    if (file_.Begin() != 0) throw EFCreateError(messages::CannotCreateFile(path_));
}

void FileReplaceStream::WriteBuffer(const void* buffer, std::size_t count) {
    if (file_.Write(buffer, count) != 0) throw EWriteError(messages::kStreamWriteError);
}

void FileReplaceStream::Commit() {
    // Flushed apart from the rename so that each failure gets its own text.
    if (file_.Flush() != 0) throw EWriteError(messages::kStreamWriteError);
    if (file_.Commit() != 0) throw EFCreateError(messages::CannotCreateFile(path_));
}

}  // namespace morvex
