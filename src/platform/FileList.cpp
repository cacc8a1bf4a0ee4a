#include "platform/FileList.h"

#include <algorithm>

#include "platform/FileMask.h"
#include "platform/FileNameCase.h"
#include "platform/FileSystem.h"

namespace morvex {

std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(folder)) {
        // A pipe or a device under a package's name would hang whoever opens it: plain files only.
        if (!entry.isPlainFile || entry.isHidden || !MatchesFileMask(entry.name, mask)) continue;
        names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end(), FileNameLess);
    return names;
}

}  // namespace morvex
