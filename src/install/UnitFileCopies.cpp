#include "install/UnitFileCopies.h"

#include <utility>

#include "install/InstallTexts.h"
#include "mod/WriteFailures.h"
#include "package/PackageDetails.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingFiles.h"
#include "platform/SystemError.h"

namespace morvex {

namespace {

constexpr char kModelFolder[] = "data\\models_unit\\Morvex_importer";
constexpr char kTextureFolder[] = "data\\models_unit\\Morvex_importer\\Textures";

std::string ModelTarget(const std::string& model) {
    return std::string(kModelFolder) + "\\" + ModelFileName(model);
}

// A copy or folder that cannot be made stops the install, and its changes are put back: the mod would otherwise keep
// an entry naming a file that is not there.
void Copy(const std::string& source, const std::string& target) {
    if (const int error = ReplacingFile::Copy(source, target)) throw FileNotWritten(target, EInOutError(error));
}
void MakeFolder(const std::string& path) {
    if (!ForceDirectories(path)) throw FolderNotWritten(path, EInOutError(syserr::LastError()));
}

// A source the temp folder lacks (a package with fewer card sets than factions) leaves the target as it was.
// What the copy wrote is hashed as it goes, so that the journal need not read the model and textures again. The copy
// takes the target's place when the batch is committed.
void CopyIntoMod(const InstallRun& run, ReplacingFiles& batch, const std::string& source,
                 const std::string& relativeTarget) {
    if (!FileExists(source)) return;
    run.ChangingInBatch(relativeTarget);
    const std::optional<FileFingerprint> written =
        CopyFingerprinted(batch, source, run.ModFile(relativeTarget), kCurrentFingerprintHash);
    if (!written) throw FileNotWritten(run.ModFile(relativeTarget), EInOutError(syserr::LastError()));
    run.Left(relativeTarget, *written);
}

// Backs the target up first when it exists, then copies the source over it.
void CopyKeepingBackup(const InstallRun& run, ReplacingFiles& batch, const std::string& source,
                       const std::string& relativeTarget, const std::string& backup) {
    if (FileExists(run.ModFile(relativeTarget))) Copy(run.ModFile(relativeTarget), backup);
    CopyIntoMod(run, batch, source, relativeTarget);
}

}  // namespace

std::vector<std::string> UnitFileTargets(const InstallRequest& request, const std::string& dictName) {
    std::vector<std::string> targets{ModelTarget(request.modelName)};
    for (const std::string& faction : request.factions) {
        targets.push_back(std::string(kTextureFolder) + "\\" + TextureName(request.modelName, faction));
        targets.push_back(CardPlace(faction, dictName));
        targets.push_back(InfoPlace(faction, dictName));
    }
    return targets;
}

std::vector<std::string> UnitFileFolders(const InstallRequest& request) {
    std::vector<std::string> folders{kModelFolder, kTextureFolder};
    for (const std::string& faction : request.factions) {
        folders.push_back(CardFolder(faction));
        folders.push_back(InfoFolder(faction));
    }
    return folders;
}

void CopyUnitFiles(const InstallRun& run) {
    const InstallRequest& request = run.request;
    const std::string& model = request.modelName;
    run.Status(installtext::kCopyingFiles);
    MakeFolder(run.ModFile(kModelFolder));
    MakeFolder(run.ModFile(kTextureFolder));

    // The copies are made one after the other and put on the disk together; a backup is made before its target's
    // copy, so it stands before the target is replaced.
    ReplacingFiles batch;
    CopyKeepingBackup(run, batch, run.TempFile(kModelFileName), ModelTarget(model), run.BackupFile(model + ".CAS"));

    for (std::size_t i = 0; i < request.factions.size(); ++i) {
        const std::string& faction = request.factions[i];
        const int cardSet = static_cast<int>(i);
        const std::string texture = TextureName(model, faction);
        CopyKeepingBackup(run, batch, run.TempFile(TextureFileName(faction)),
                          std::string(kTextureFolder) + "\\" + texture, run.BackupFile(texture));

        MakeFolder(run.ModFile(CardFolder(faction)));
        MakeFolder(run.ModFile(InfoFolder(faction)));
        const std::string card = CardName(run.dictName);
        const std::string info = InfoName(run.dictName);
        // The cards' backups are kept in a folder for each faction, made only when there is something to keep.
        const std::string backupFolder = run.BackupFile(faction);
        const std::pair<std::string, std::string> images[] = {{CardFolder(faction) + "\\" + card, card},
                                                              {InfoFolder(faction) + "\\" + info, info}};
        for (const auto& [target, name] : images) {
            if (!FileExists(run.ModFile(target))) continue;
            MakeFolder(backupFolder);
            Copy(run.ModFile(target), backupFolder + "\\" + name);
        }
        CopyIntoMod(run, batch, run.TempFile(UnitCardFileName(cardSet)), images[0].first);
        CopyIntoMod(run, batch, run.TempFile(InfoCardFileName(cardSet)), images[1].first);
    }
    run.BatchCommitting();
    if (const int error = batch.Commit()) throw FolderNotWritten(request.modFolder, EInOutError(error));
}

}  // namespace morvex
