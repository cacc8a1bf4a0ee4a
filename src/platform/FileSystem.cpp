#include "platform/FileSystem.h"

#include "platform/Errors.h"
#include "platform/ReplacingFile.h"
#include "platform/SystemError.h"

namespace morvex {

bool CopyFileReplacing(const std::string& from, const std::string& to, const CopiedBytes& seen) {
    ReplacingFile file(to, ReplacingFile::Purpose::Copy);
    int error = file.Begin();
    if (error == 0) error = file.CopyFrom(from, seen);
    if (error == 0) error = file.Commit();
    // Removing the temporary may have changed the system's last error; the caller asks for the copy's.
    if (error != 0) syserr::SetLastError(error);
    return error == 0;
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    ReplacingFile file(path);
    int error = file.Begin();
    if (error == 0) error = file.Write(bytes.data(), bytes.size());
    if (error == 0) error = file.Commit();
    if (error != 0) throw EInOutError(error);
}

}  // namespace morvex
