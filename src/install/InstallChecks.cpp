#include "install/InstallChecks.h"

#include "install/InstallNames.h"
#include "install/InstallPlan.h"
#include "install/InstallSuffix.h"
#include "install/InstallTexts.h"
#include "install/ModFileKinds.h"
#include "install/NameClashes.h"
#include "journal/ModRestore.h"
#include "journal/UnfinishedChangeMark.h"
#include "mod/MemoUnicode.h"
#include "mod/UnitEntry.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/TextFile.h"
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

std::optional<InstallOutcome> Refuse(const InstallRun& run, std::string text) {
    run.sink.Refused(text);
    return InstallOutcome::Refused;
}

// The file's first bytes, as many as it has up to count.
std::string FirstBytes(const std::string& path, std::size_t count) {
    FileReadStream stream(path);
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        const std::size_t done = stream.Read(bytes.data() + filled, count - filled);
        if (done == 0) break;
        filled += done;
    }
    bytes.resize(filled);
    return bytes;
}

// The first character of the lines that Windows-1251 lacks.
std::optional<std::string> CharacterOutsideCodePage(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (std::optional<std::string> lacking = FirstCharacterOutsideWindows1251(line)) return lacking;
    }
    return std::nullopt;
}

}  // namespace

std::optional<InstallOutcome> CheckEightBitTexts(const InstallRun& run) {
    const InstallRequest& request = run.request;
    struct Field {
        const char* name;
        std::vector<std::string> lines;
        const char* file;
    };
    const Field fields[] = {
        {installtext::kUnitEntryField, request.unitEntryLines, kUnitListFile},
        {installtext::kModelEntryField, request.modelEntryLines, kModelFile},
        {installtext::kModelNameField, {request.modelName}, kModelFile},
        {installtext::kSkeletonNameField, {request.skeletonName}, kModelFile},
        {installtext::kSwitchModFolderField,
         {request.pathMode == PathMode::SwitchModFolder ? request.switchModFolder : std::string()},
         kModelFile},
    };
    for (const Field& field : fields) {
        if (const std::optional<std::string> lacking = CharacterOutsideCodePage(field.lines)) {
            return Refuse(run, InstallText(installtext::kCharacterOutsideCodePage,
                                           {InstallText(field.name), *lacking, field.file}));
        }
    }
    return std::nullopt;
}

std::optional<InstallOutcome> CheckUnitAndNames(InstallRun& run) {
    const InstallRequest& request = run.request;
    if (const std::optional<std::string> refused = RefusedSuffix(request.suffix)) return Refuse(run, *refused);
    run.unitType = UnitTypeOf(request.unitEntryLines);
    if (run.unitType.empty()) {
        run.sink.Refused(InstallText(installtext::kNoUnitType));
        return InstallOutcome::NoUnitType;
    }
    // The preparation rewrites soldier lines only, so the dictionary name it will find is the one found here.
    if (const std::optional<std::string> refused =
            RefusedName(request, run.unitType, DictNameOf(request.unitEntryLines)))
        return Refuse(run, *refused);
    return std::nullopt;
}

std::optional<InstallOutcome> CheckModFileKinds(const InstallRun& run) {
    if (std::optional<std::string> refused = ModFileKindRefusal(run)) return Refuse(run, std::move(*refused));
    return std::nullopt;
}

std::optional<InstallOutcome> CheckNotInMod(const InstallRun& run) {
    TextFileReader unitList(run.ModFile(kUnitListFile));
    while (!unitList.Eof()) {
        const std::string line = unitList.ReadLine();
        if (BeginsWithKeyword(line, "type") && ExtractDictName(line, kTypeNamePosition) == run.unitType) {
            if (run.request.fromCommandLine)
                return Refuse(run, InstallText(installtext::kDuplicateTypeCommandLine, run.unitType));
            return Refuse(run, InstallText(installtext::kDuplicateBeforeType) + run.unitType +
                                   InstallText(installtext::kDuplicateAfterType));
        }
    }
    return std::nullopt;
}

std::optional<InstallOutcome> CheckNamesFree(const InstallRun& run) {
    if (const std::optional<NameClash> clash = FindNameClash(run)) return Refuse(run, clash->text);
    return std::nullopt;
}

std::optional<InstallOutcome> CheckModFiles(const InstallRun& run) {
    const std::string nameFile = run.ModFile(kNameFile);
    if (!FileExists(nameFile)) return Refuse(run, InstallText(installtext::kNoNameFile));
    const std::string start = FirstBytes(nameFile, 2);
    if (start.size() == 2 && !BeginsWithUnicodeMark(start)) {
        return Refuse(run, InstallText(installtext::kNameFileNotUnicode));
    }
    if (!FileExists(run.ModFile(kModelFile))) return Refuse(run, InstallText(installtext::kNoModelFile));
    return std::nullopt;
}

std::optional<InstallOutcome> CheckModFilesWritable(const InstallRun& run) {
    const auto why = [] { return EInOutError(syserr::LastError()).Message(); };
    // The backups, the log and the journal go into the Backup folder; every file is replaced through a temporary
    // beside it, so its folder must take new files too.
    const std::string backup = JoinPath(run.request.exeFolder, kBackupFolderName);
    if (DirectoryExists(backup) && !FolderIsWritable(backup))
        return Refuse(run, InstallText(installtext::kFolderNotWritable, {backup, why()}));
    for (const std::string& file : PlanInstall(run.request, DictNameOf(run.request.unitEntryLines)).files) {
        const std::string path = run.ModFile(file);
        if (FileExists(path) && !FileIsWritable(path))
            return Refuse(run, InstallText(installtext::kModFileNotWritable, {file, why()}));
        const std::string folder = FolderOf(file);
        if (DirectoryExists(run.ModFile(folder)) && !FolderIsWritable(run.ModFile(folder)))
            return Refuse(run, InstallText(installtext::kModFolderNotWritable, {folder, why()}));
    }
    return std::nullopt;
}

std::optional<InstallOutcome> CheckNoUnfinishedInstall(const InstallRun& run) {
    std::optional<LastInstall> last;
    try {
        last = ReadLastInstall(run.request.exeFolder);
    } catch (const EJournalDamaged& damaged) {
        return Refuse(run, damaged.Message());
    }
    if (!last || !last->NeedsPutBack()) {
        if (const std::optional<std::string> other =
                OtherFolderChangingMod(run.request.modFolder, run.request.exeFolder)) {
            return Refuse(run, InstallText(installtext::kOtherFolderUnfinished,
                                           {ModTitle(run.request.modName, run.request.modFolder), *other}));
        }
        return std::nullopt;
    }
    const char* unfinished =
        last->uninstall ? installtext::kEarlierUninstallUnfinished : installtext::kEarlierInstallUnfinished;
    return Refuse(run, InstallText(unfinished, {last->UnitName(), last->ModTitle(), last->date}));
}

}  // namespace morvex
