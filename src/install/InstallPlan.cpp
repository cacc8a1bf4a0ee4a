#include "install/InstallPlan.h"

#include <set>

#include "install/InstallRun.h"
#include "install/UnitFileCopies.h"
#include "journal/InstallJournal.h"
#include "mod/UnitEntry.h"
#include "platform/FileSystem.h"

namespace morvex {

std::vector<std::string> PlannedFiles(const InstallRequest& request, const std::string& dictName) {
    std::vector<std::string> files;
    // Two factions that differ only in letter case name the same files: each is listed once.
    std::set<std::u16string> listed;
    const auto add = [&](const std::string& path) {
        if (listed.insert(JournalPathKey(path)).second) files.push_back(path);
    };
    for (const char* file : {kUnitListFile, kNameFile, kModelFile}) add(file);
    for (const std::string& target : UnitFileTargets(request, dictName)) add(target);
    return files;
}

InstallPlan PlanInstall(const InstallRequest& request, const std::string& dictName) {
    InstallPlan plan;
    plan.files = PlannedFiles(request, dictName);

    // The unit's folders share their outer folders ("data\ui" for every card folder): each is looked at once.
    std::set<std::u16string> looked;
    const std::string modRoot = request.modFolder + "\\";
    for (const std::string& folder : UnitFileFolders(request)) {
        for (std::size_t end = folder.find('\\');; end = folder.find('\\', end + 1)) {
            const std::string outer = folder.substr(0, end);
            if (looked.insert(JournalPathKey(outer)).second && !DirectoryExists(modRoot + outer)) {
                plan.newFolders.push_back(outer);
            }
            if (end == std::string::npos) break;
        }
    }
    return plan;
}

InstallPlan PlanInstall(const InstallRequest& request) {
    return PlanInstall(request, DictNameOf(request.unitEntryLines));
}

}  // namespace morvex
