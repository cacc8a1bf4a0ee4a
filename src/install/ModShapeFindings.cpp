#include "install/ModShapeFindings.h"

#include <set>

#include "install/InstallPlan.h"
#include "install/InstallTexts.h"
#include "install/NameClashes.h"
#include "mod/UnitEntry.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"

namespace morvex {

namespace {

// The names of a line's value, separated by "," (an "ownership" line's factions), each trimmed; up to a ";" comment.
std::vector<std::string> ListedNames(std::string_view line, std::size_t keywordLength) {
    std::string_view value = line.substr(std::min(keywordLength, line.size()));
    value = value.substr(0, value.find(';'));
    std::vector<std::string> names;
    for (std::size_t from = 0; from <= value.size();) {
        const std::size_t comma = std::min(value.find(',', from), value.size());
        const std::string name = Trim(value.substr(from, comma - from));
        if (!name.empty()) names.push_back(name);
        from = comma + 1;
    }
    return names;
}

// The factions a "faction" line of the factions file defines: its first name ("faction romans_julii, ...").
std::optional<std::string> DefinedFaction(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && static_cast<unsigned char>(line[start]) <= ' ') ++start;
    const std::string_view rest = line.substr(start);
    if (!BeginsWithKeyword(rest, "faction") ||
        (rest.size() > 7 && static_cast<unsigned char>(rest[7]) > ' ' && rest[7] != ','))
        return std::nullopt;
    const std::vector<std::string> names = ListedNames(rest, 7);
    if (names.empty()) return std::nullopt;
    return LowerCase(names.front());
}

}  // namespace

void FindFilesInFoldersPlace(const InstallRun& run, std::vector<PreflightFinding>& findings) {
    std::set<std::string> reported;
    for (const std::string& file : PlannedFiles(run.request, DictNameOf(run.request.unitEntryLines))) {
        // Outermost first: a file in the place of "data\ui" hides everything under it.
        std::vector<std::string> folders;
        for (std::string folder = FolderOf(file); !folder.empty(); folder = FolderOf(folder)) {
            folders.insert(folders.begin(), folder);
            if (folder.find('\\') == std::string::npos) break;
        }
        for (const std::string& folder : folders) {
            if (!FileExists(run.ModFile(folder))) continue;
            if (reported.insert(LowerCase(folder)).second) {
                findings.push_back(
                    {PreflightKind::FolderIsFile, InstallText(installtext::kPreflightFolderIsFile, {folder, file})});
            }
            break;
        }
    }
}

void FindUnknownOwners(const InstallRun& run, std::vector<PreflightFinding>& findings) {
    const std::string path = run.ModFile(kFactionsFile);
    if (!FileExists(path)) return;
    std::vector<std::string> owners;
    for (const std::string& line : run.request.unitEntryLines) {
        if (!BeginsWithKeyword(line, "ownership")) continue;
        for (const std::string& owner : ListedNames(line, std::string_view("ownership").size()))
            owners.push_back(owner);
    }
    if (owners.empty()) return;
    std::set<std::string> defined;
    TextFileReader file(path);
    while (!file.Eof()) {
        if (const std::optional<std::string> faction = DefinedFaction(file.ReadLine())) defined.insert(*faction);
    }
    std::set<std::string> reported;
    for (const std::string& owner : owners) {
        if (defined.count(LowerCase(owner)) != 0 || !reported.insert(LowerCase(owner)).second) continue;
        findings.push_back(
            {PreflightKind::UnknownOwnerFaction, InstallText(installtext::kPreflightUnknownOwnerFaction, owner)});
    }
}

void FindTypeInOtherCase(const InstallRun& run, std::vector<PreflightFinding>& findings) {
    const std::string path = run.ModFile(kUnitListFile);
    const std::string unitType = UnitTypeOf(run.request.unitEntryLines);
    if (unitType.empty() || !FileExists(path)) return;
    TextFileReader file(path);
    while (!file.Eof()) {
        const std::string line = file.ReadLine();
        if (!BeginsWithKeyword(line, "type")) continue;
        const std::string named = ExtractDictName(line, kTypeNamePosition);
        if (named != unitType && LowerCase(named) == LowerCase(unitType)) {
            findings.push_back(
                {PreflightKind::TypeInOtherCase,
                 InstallText(installtext::kPreflightTypeInOtherCase, {named, unitType, SuffixWayOut(run.request)})});
            return;
        }
    }
}

}  // namespace morvex
