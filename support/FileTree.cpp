/*
 * Walks a folder to its full depth and names what it finds relative to that folder, with "/" on
 * any platform, so that trees from two places or two moments can be compared directly.
 */
#include "support/FileTree.h"

#include <algorithm>

#include "support/FileBytes.h"

namespace morvex::test {

FileTree ReadFileTree(const std::filesystem::path& folder) {
    FileTree tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        tree[entry.path().lexically_relative(folder).generic_string()] = ReadBytes(entry.path().string());
    }
    return tree;
}

std::vector<std::string> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // The iterator gives entries in no set order, so without the sort equal trees could compare
    // unequal; the map in ReadFileTree orders itself.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FoldersUnder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace morvex::test
