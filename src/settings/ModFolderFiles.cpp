#include "settings/ModFolderFiles.h"

#include "mod/ModFiles.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace morvex {

std::vector<std::string> MissingModFiles(const std::string& modFolder) {
    std::vector<std::string> missing;
    for (const char* file : {kUnitListFile, kModelFile, kNameFile}) {
        if (!FileExists(JoinPath(modFolder, file))) missing.emplace_back(file);
    }
    return missing;
}

}  // namespace morvex
