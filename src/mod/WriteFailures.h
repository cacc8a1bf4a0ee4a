#pragma once
// A failure of the system while a file is written ("I/O error 112" on a full disk, "Stream write error") names
// neither the file nor what to do about it. These give a message both, keeping the system's words as the cause; any
// other failure (a refusal, a message that names its file already) passes unchanged.

#include <string>

#include "platform/Errors.h"

namespace morvex {

// The file (its full path) that could not be written, replaced or removed, and the system's failure.
Exception FileNotWritten(const std::string& path, const Exception& cause);
// The same for a write into a folder whose failing file is not known: one of a batch of copies, the journal's files.
Exception FolderNotWritten(const std::string& path, const Exception& cause);

template <typename Write>
void WritingFile(const std::string& path, Write&& write) {
    try {
        write();
    } catch (const EInOutError& e) {
        throw FileNotWritten(path, e);
    } catch (const EWriteError& e) {
        throw FileNotWritten(path, e);
    }
}

template <typename Write>
void WritingInFolder(const std::string& path, Write&& write) {
    try {
        write();
    } catch (const EInOutError& e) {
        throw FolderNotWritten(path, e);
    } catch (const EWriteError& e) {
        throw FolderNotWritten(path, e);
    }
}

}  // namespace morvex
