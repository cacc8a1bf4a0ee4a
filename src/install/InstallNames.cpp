#include "install/InstallNames.h"

#include <vector>

#include "install/InstallPlan.h"
#include "install/InstallTexts.h"
#include "install/UnitFileCopies.h"
#include "package/PlainName.h"
#include "platform/FileNameRules.h"
#include "platform/Paths.h"

namespace morvex {

namespace {

// What a name is to the install, from the least it must be to the most.
enum class NameUse {
    Line,        // a part of a line of the mod's text files and of the journal
    InFileName,  // a part of the names of files, each of which must be a name the system can make
    FolderName,  // a folder's whole name, and a part of file names
};

struct CheckedName {
    const char* field;
    const std::string& name;
    NameUse use;
    bool mayBeEmpty = false;
    // The names of the files and folders it becomes part of, each to be no longer than a system takes.
    std::vector<std::string> makes = {};
};

std::optional<std::string> Why(const CheckedName& checked) {
    const std::string& name = checked.name;
    if (name.empty()) {
        if (checked.mayBeEmpty) return std::nullopt;
        return InstallText(installtext::kNameEmpty);
    }
    if (const std::optional<unsigned char> control = ControlCharacterIn(name))
        return InstallText(installtext::kNameHasControlCharacter, std::to_string(*control));
    if (checked.use == NameUse::Line) return std::nullopt;
    if (!IsPlainName(name)) return InstallText(installtext::kNameNotPlain);
    if (HoldsCharacterWindowsForbids(name)) return InstallText(installtext::kNameHasForbiddenCharacter);
    if (checked.use == NameUse::FolderName && IsNameWindowsReserves(name))
        return InstallText(installtext::kNameReserved);
    for (const std::string& made : checked.makes) {
        if (IsNameWindowsReserves(made)) return InstallText(installtext::kNameReserved);
        if (NativeNameLength(made) > kMaxFileNameLength) return InstallText(installtext::kNameTooLong, made);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RefusedName(const InstallRequest& request, const std::string& unitType,
                                       const std::string& dictName) {
    const std::string& model = request.modelName;
    std::vector<CheckedName> names{
        {installtext::kFieldUnitType, unitType, NameUse::Line},
        {installtext::kFieldModelName,
         model,
         NameUse::InFileName,
         false,
         {ModelFileName(model), TextureName(model, "")}},
        {installtext::kFieldDictName, dictName, NameUse::InFileName, true, {CardName(dictName), InfoName(dictName)}},
        {installtext::kFieldSkeletonName, request.skeletonName, NameUse::Line},
    };
    if (request.pathMode == PathMode::SwitchModFolder) {
        // Empty, it leaves the paths beginning with "\", as a mod on a drive's root gives it.
        names.push_back({installtext::kFieldSwitchModFolder, request.switchModFolder, NameUse::Line, true});
    }
    for (const std::string& faction : request.factions) {
        names.push_back(
            {installtext::kFieldFaction, faction, NameUse::FolderName, false, {faction, TextureName(model, faction)}});
    }
    for (const CheckedName& checked : names) {
        if (const std::optional<std::string> why = Why(checked))
            return InstallText(installtext::kNameRefused, {InstallText(checked.field), checked.name, *why});
    }
    // Every name fits, but a file's whole path in the mod may still be longer than the system takes.
    for (const std::string& file : PlannedFiles(request, dictName)) {
        const std::string path = JoinPath(request.modFolder, file);
        if (NativeNameLength(path) > MaxNativePathLength())
            return InstallText(installtext::kPathTooLong, {path, std::to_string(MaxNativePathLength())});
    }
    return std::nullopt;
}

}  // namespace morvex
