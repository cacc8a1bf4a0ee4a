#include "install/UnitFileCopies.h"

#include <utility>

#include "install/InstallTexts.h"
#include "package/PackageDetails.h"
#include "platform/FileSystem.h"

namespace morvex {

namespace {

constexpr char kModelFolder[] = "data\\models_unit\\Morvex_importer";
constexpr char kTextureFolder[] = "data\\models_unit\\Morvex_importer\\Textures";

// Backs the target up first when it exists, then copies the source over it.
void CopyKeepingBackup(const std::string& source, const std::string& target, const std::string& backup) {
    if (FileExists(target)) CopyFileReplacing(target, backup);
    CopyFileReplacing(source, target);
}

}  // namespace

void CopyUnitFiles(const InstallRun& run) {
    const InstallRequest& request = run.request;
    const std::string& model = request.modelName;
    run.Status(installtext::kCopyingFiles);
    ForceDirectories(run.ModFile(kModelFolder));
    ForceDirectories(run.ModFile(kTextureFolder));

    CopyKeepingBackup(run.TempFile(kModelFileName), run.ModFile(std::string(kModelFolder) + "\\" + model + ".CAS"),
                      run.BackupFile(model + ".CAS"));

    for (std::size_t i = 0; i < request.factions.size(); ++i) {
        const std::string& faction = request.factions[i];
        const int cardSet = static_cast<int>(i);
        const std::string texture = "TEX_" + model + "_" + faction + ".TGA.DDS";
        CopyKeepingBackup(run.TempFile(TextureFileName(faction)),
                          run.ModFile(std::string(kTextureFolder) + "\\" + texture), run.BackupFile(texture));

        const std::string cardFolder = run.ModFile("data\\UI\\units\\" + faction);
        const std::string infoFolder = run.ModFile("data\\UI\\unit_info\\" + faction);
        ForceDirectories(cardFolder);
        ForceDirectories(infoFolder);
        const std::string card = "#" + run.dictName + ".TGA";
        const std::string info = run.dictName + "_INFO.TGA";
        // The cards' backups are kept in a folder for each faction, made only when there is something to keep.
        const std::string backupFolder = run.BackupFile(faction);
        const std::pair<std::string, std::string> images[] = {{cardFolder + "\\" + card, card},
                                                              {infoFolder + "\\" + info, info}};
        for (const auto& [target, name] : images) {
            if (!FileExists(target)) continue;
            ForceDirectories(backupFolder);
            CopyFileReplacing(target, backupFolder + "\\" + name);
        }
        CopyFileReplacing(run.TempFile(UnitCardFileName(cardSet)), cardFolder + "\\" + card);
        CopyFileReplacing(run.TempFile(InfoCardFileName(cardSet)), infoFolder + "\\" + info);
    }
}

}  // namespace morvex
