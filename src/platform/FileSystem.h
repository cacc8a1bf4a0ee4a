#pragma once
// Files and folders as the program sees them: names compare without regard to letter case, and none of the helpers
// here reports an error unless it says so. A file is replaced (written or copied over) through
// platform/ReplacingFile.h.

#include <string>
#include <vector>

namespace morvex {

bool FileExists(const std::string& path);       // an existing file, not a folder
bool DirectoryExists(const std::string& path);  // an existing folder

// Whether the file may be written now, as far as the system tells without writing: false, with syserr::LastError()
// giving the reason, for one it keeps from writing (read-only, immutable). Never throws.
bool FileIsWritable(const std::string& path);
// Whether files may be made, replaced and removed in the folder now, as far as the system tells without writing (an
// immutable folder, a read-only mount); true where the system cannot tell (Windows keeps no such mark on folders).
bool FolderIsWritable(const std::string& path);

// Creates every missing folder on the path, from the outermost. On failure the folders made before it stay and
// syserr::LastError() gives the reason. Never throws.
bool ForceDirectories(const std::string& path);

// Deletes a file (not a folder). False when there was none or it could not be deleted. Never throws.
bool RemoveFile(const std::string& path);

// Deletes a folder that holds nothing. False when it is not there, holds something or could not be deleted. Never
// throws.
bool RemoveEmptyFolder(const std::string& path);

// The process's current folder, as a program text.
std::string GetCurrentDir();
// Makes the folder current; false and nothing changed when it cannot be entered.
bool SetCurrentDir(const std::string& path);

struct FolderEntry {
    std::string name;  // bare name, UTF-8
    bool isFolder = false;
    bool isHidden = false;
    bool isPlainFile = false;  // what FileExists would say: not a folder, a pipe or a device
};
// The entries of a folder (without "." and ".."), in no particular order; empty when it cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& path);

// The full path of the running program.
std::string ExecutablePath();

}  // namespace morvex
