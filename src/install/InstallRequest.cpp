#include "install/InstallRequest.h"

#include "install/InstallSuffix.h"

namespace morvex {

InstallRequest MakeInstallRequest(const std::string& exeFolder, const UnitToInstall& unit,
                                  const InstallChoices& choices) {
    InstallRequest request;
    request.modFolder = choices.modFolder;
    request.modName = choices.modName;
    request.exeFolder = exeFolder;
    request.unitTitle = unit.title;
    request.packageFile = unit.packageFile;
    request.modelEntryLines = unit.modelEntryLines;
    request.unitEntryLines = unit.unitEntryLines;
    request.unitNameLines = unit.unitNameLines;
    request.modelName = unit.modelName;
    request.skeletonName = unit.skeletonName;
    request.factions = unit.factions;
    request.pathMode = choices.pathMode;
    request.switchModFolder = choices.switchModFolder;
    ApplySuffix(request, choices.suffix);
    return request;
}

}  // namespace morvex
