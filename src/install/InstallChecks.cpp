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
#include "settings/ProgramFolders.h"

namespace morvex {

namespace {

using Refusal = std::optional<InstallRefusal>;

Refusal Refuse(std::string why) {
    return InstallRefusal{InstallOutcome::Refused, std::move(why)};
}

// The file's first bytes, as many as it has up to count.
std::string FirstBytes(const std::string& path, std::size_t count) {
    // One Read may give fewer bytes than asked for, so the loop goes on until count is reached or
    // Read gives 0 at the end of the file. The final resize makes the size tell how much there
    // was: a one-byte file gives a string of size 1, not 2.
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

// A character Windows-1251 lacks would become another in the game's files.
Refusal CheckEightBitTexts(const InstallRun& run) {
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
            return Refuse(
                InstallText(installtext::kCharacterOutsideCodePage, {InstallText(field.name), *lacking, field.file}));
        }
    }
    return std::nullopt;
}

Refusal CheckModFileKinds(const InstallRun& run) {
    if (std::optional<std::string> refused = ModFileKindRefusal(run)) return Refuse(std::move(*refused));
    return std::nullopt;
}

// The name file exists and is UTF-16 with its mark, or shorter than the mark; the model file exists. Otherwise the
// install would stop after it has changed the unit list, and leave a mod the game cannot start.
Refusal CheckModFiles(const InstallRun& run) {
    const std::string nameFile = run.ModFile(kNameFile);
    if (!FileExists(nameFile)) return Refuse(InstallText(installtext::kNoNameFile));
    const std::string start = FirstBytes(nameFile, 2);
    if (start.size() == 2 && !BeginsWithUnicodeMark(start)) {
        return Refuse(InstallText(installtext::kNameFileNotUnicode));
    }
    if (!FileExists(run.ModFile(kModelFile))) return Refuse(InstallText(installtext::kNoModelFile));
    return std::nullopt;
}

// A file the system keeps from writing (read-only, immutable) would stop the install half-way.
Refusal CheckModFilesWritable(const InstallRun& run) {
    const auto why = [] { return EInOutError(syserr::LastError()).Message(); };
    // The backups, the log and the journal go into the Backup folder; every file is replaced through a temporary
    // beside it, so its folder must take new files too.
    const std::string backup = JoinPath(run.request.exeFolder, kBackupFolderName);
    if (DirectoryExists(backup) && !FolderIsWritable(backup))
        return Refuse(InstallText(installtext::kFolderNotWritable, {backup, why()}));
    for (const std::string& file : PlannedFiles(run.request, DictNameOf(run.request.unitEntryLines))) {
        const std::string path = run.ModFile(file);
        if (FileExists(path) && !FileIsWritable(path))
            return Refuse(InstallText(installtext::kModFileNotWritable, {file, why()}));
        const std::string folder = FolderOf(file);
        if (DirectoryExists(run.ModFile(folder)) && !FolderIsWritable(run.ModFile(folder)))
            return Refuse(InstallText(installtext::kModFolderNotWritable, {folder, why()}));
    }
    return std::nullopt;
}

// A journal that still waits for its mod to be put back (or cannot be read) is not replaced by a new one, or that mod
// could never be put back. Nor does the install go into a mod that another program folder left half-changed
// (journal/UnfinishedChangeMark.h).
Refusal CheckNoUnfinishedInstall(const InstallRun& run) {
    std::optional<LastInstall> last;
    try {
        last = ReadLastInstall(run.request.exeFolder);
    } catch (const EJournalDamaged& damaged) {
        return Refuse(damaged.Message());
    }
    if (!last || !last->NeedsPutBack()) {
        if (const std::optional<std::string> other =
                OtherFolderChangingMod(run.request.modFolder, run.request.exeFolder)) {
            return Refuse(InstallText(installtext::kOtherFolderUnfinished,
                                      {ModTitle(run.request.modName, run.request.modFolder), *other}));
        }
        return std::nullopt;
    }
    const char* unfinished =
        last->uninstall ? installtext::kEarlierUninstallUnfinished : installtext::kEarlierInstallUnfinished;
    return Refuse(InstallText(unfinished, {last->UnitName(), last->ModTitle(), last->date}));
}

// The install's order, which is the order of its boxes. The mod's file kinds come before any of its files is opened;
// the names the mod has come after an unfinished install's refusal, since a mod that still holds part of that install
// may hold its names too.
constexpr InstallCheck kCheckOrder[] = {
    InstallCheck::UnitAndNames,
    InstallCheck::EightBitTexts,
    InstallCheck::ModFileKinds,
    InstallCheck::NotInMod,
    InstallCheck::ModFiles,
    InstallCheck::ModFilesWritable,
    InstallCheck::NoUnfinishedInstall,
    InstallCheck::NamesFree,
};

// What a check found that a later one asks again: the unit list is read once for both of its names.
struct CheckFindings {
    std::optional<UnitListNames> unitListNames;
};

std::optional<InstallRefusal> TypeInModRefusal(const InstallRun& run, const std::string& unitType) {
    if (run.request.fromCommandLine) return Refuse(InstallText(installtext::kDuplicateTypeCommandLine, unitType));
    return Refuse(InstallText(installtext::kDuplicateBeforeType) + unitType +
                  InstallText(installtext::kDuplicateAfterType));
}

std::optional<CheckRefusal> Make(InstallCheck check, const InstallRun& run, const InstallCheckResults& found,
                                 CheckFindings& findings) {
    const auto listed = [check](Refusal refusal) -> std::optional<CheckRefusal> {
        if (!refusal) return std::nullopt;
        return CheckRefusal{check, std::move(*refusal), std::nullopt};
    };
    switch (check) {
        case InstallCheck::UnitAndNames:
            return listed(CheckUnitAndNames(run, found));
        case InstallCheck::EightBitTexts:
            return listed(CheckEightBitTexts(run));
        case InstallCheck::ModFileKinds:
            return listed(CheckModFileKinds(run));
        case InstallCheck::NotInMod:
            findings.unitListNames = NamesInUnitList(run, found.unitType, found.dictName);
            return listed(findings.unitListNames->type ? TypeInModRefusal(run, found.unitType) : std::nullopt);
        case InstallCheck::ModFiles:
            return listed(CheckModFiles(run));
        case InstallCheck::ModFilesWritable:
            return listed(CheckModFilesWritable(run));
        case InstallCheck::NoUnfinishedInstall:
            return listed(CheckNoUnfinishedInstall(run));
        case InstallCheck::NamesFree:
            if (std::optional<NameClash> clash = FindNameClash(
                    run, findings.unitListNames ? std::optional(findings.unitListNames->dictionary) : std::nullopt))
                return CheckRefusal{check, InstallRefusal{InstallOutcome::Refused, std::move(clash->text)},
                                    clash->kind};
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// A suffix must be one the names can take (install/InstallSuffix.h); every name the install writes into the mod and
// the journal must be one it can keep (InstallNames).
std::optional<InstallRefusal> CheckUnitAndNames(const InstallRun& run, const InstallCheckResults& found) {
    const InstallRequest& request = run.request;
    if (const std::optional<std::string> refused = RefusedSuffix(request.suffix)) return Refuse(*refused);
    if (found.unitType.empty())
        return InstallRefusal{InstallOutcome::NoUnitType, InstallText(installtext::kNoUnitType)};
    if (const std::optional<std::string> refused = RefusedName(request, found.unitType, found.dictName))
        return Refuse(*refused);
    return std::nullopt;
}

std::optional<InstallRefusal> CheckNotInMod(const InstallRun& run, const std::string& unitType) {
    if (!NamesInUnitList(run, unitType, {}).type) return std::nullopt;
    return TypeInModRefusal(run, unitType);
}

InstallCheckResults RunInstallChecks(const InstallRun& run, CheckMode mode) {
    InstallCheckResults found;
    found.unitType = UnitTypeOf(run.request.unitEntryLines);
    // The preparation rewrites soldier lines only, so the dictionary name it will find is the one found here.
    found.dictName = DictNameOf(run.request.unitEntryLines);
    CheckFindings findings;
    for (const InstallCheck check : kCheckOrder) {
        // Without a type there is nothing to look for in the unit list.
        if (check == InstallCheck::NotInMod && found.unitType.empty()) continue;
        // A file that cannot be read safely is not read by the checks after it, in the dry run either.
        const bool ends = mode == CheckMode::FirstRefusal || check == InstallCheck::ModFileKinds;
        std::optional<CheckRefusal> refusal;
        if (ends) {
            refusal = Make(check, run, found, findings);
        } else {
            try {
                refusal = Make(check, run, found, findings);
            } catch (const Exception& failure) {
                // What the install would stop with in its failure box.
                refusal = CheckRefusal{check, InstallRefusal{InstallOutcome::Refused, failure.Message()}, std::nullopt};
            }
        }
        if (!refusal) continue;
        found.refusals.push_back(std::move(*refusal));
        if (ends) break;
    }
    return found;
}

}  // namespace morvex
