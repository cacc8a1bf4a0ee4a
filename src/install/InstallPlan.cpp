#include "install/InstallPlan.h"

#include <set>

#include "install/InstallRun.h"
#include "install/UnitFileCopies.h"
#include "journal/InstallJournal.h"
#include "mod/UnitEntry.h"
#include "platform/FileSystem.h"

namespace morvex {

InstallPlan PlanInstall(const InstallRequest& request, const std::string& dictName) {
    InstallPlan plan;
    // Two factions that differ only in letter case name the same files: each is listed once.
    std::set<std::u16string> listed;
    const auto add = [&listed](std::vector<std::string>& into, const std::string& path) {
        if (listed.insert(JournalPathKey(path)).second) into.push_back(path);
    };
    for (const char* file : {kUnitListFile, kNameFile, kModelFile}) add(plan.files, file);
    for (const std::string& target : UnitFileTargets(request, dictName)) add(plan.files, target);

    listed.clear();
    const std::string modRoot = request.modFolder + "\\";
    for (const std::string& folder : UnitFileFolders(request)) {
        for (std::size_t end = folder.find('\\');; end = folder.find('\\', end + 1)) {
            const std::string outer = folder.substr(0, end);
            if (!DirectoryExists(modRoot + outer)) add(plan.newFolders, outer);
            if (end == std::string::npos) break;
        }
    }
    return plan;
}

InstallPlan PlanInstall(const InstallRequest& request) {
    return PlanInstall(request, DictNameOf(request.unitEntryLines));
}

}  // namespace morvex
