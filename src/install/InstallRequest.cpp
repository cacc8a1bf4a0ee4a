#include "install/InstallRequest.h"

#include "imaging/Picture.h"
#include "install/InstallSuffix.h"
#include "package/PackageDetails.h"
#include "settings/ProgramFolders.h"

namespace morvex {

InstallRequest MakeInstallRequest(const std::string& exeFolder, const ViewedPackage& package,
                                  const InstallChoices& choices) {
    InstallRequest request;
    request.modFolder = choices.modFolder;
    request.modName = choices.modName;
    request.exeFolder = exeFolder;
    request.unitTitle = package.Title();
    request.packageFile = package.packageFile;
    request.modelEntryLines = package.modelEntryLines;
    request.unitEntryLines = package.unitEntryLines;
    request.unitNameLines = package.unitNameLines;
    request.modelName = package.modelName;
    request.skeletonName = package.skeletonName;
    request.factions = package.factions;
    request.pathMode = choices.pathMode;
    request.switchModFolder = choices.switchModFolder;
    ApplySuffix(request, choices.suffix);
    // The dialog opens only on a card it can show; without one nothing is installed, from the window or the command
    // line, and the check says so.
    InstallDialogCard(exeFolder, package);
    return request;
}

Bitmap InstallDialogCard(const std::string& exeFolder, const ViewedPackage& package) {
    switch (package.dialogCard) {
        case DialogCard::InTempFolder:
            return LoadPictureFromFile(TempFolderOf(exeFolder) + UnitCardFileName(0));
        case DialogCard::InRecord:
            return DecodeCard(package.unitCard);
        case DialogCard::NotShown:
            break;
    }
    return {};
}

}  // namespace morvex
