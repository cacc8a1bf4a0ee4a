#pragma once
// Every file under a folder with its bytes, to see at once that an action changed nothing, or exactly what it made.
//
//   const FileTree before = ReadFileTree(dir.Path());
//   ... an action that must change nothing ...
//   EXPECT_EQ(ReadFileTree(dir.Path()), before);

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace morvex::test {

// Relative path (with "/" between folders) to the file's bytes.
using FileTree = std::map<std::string, std::string>;

FileTree ReadFileTree(const std::filesystem::path& folder);
// The relative paths alone, in order.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder);
// The folders under it, relative, in order: to see that an action left no folder of its own behind.
std::vector<std::string> FoldersUnder(const std::filesystem::path& folder);

}  // namespace morvex::test
