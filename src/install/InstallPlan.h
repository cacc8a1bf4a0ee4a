#pragma once
// What an install will change in its mod, worked out before it changes anything: the one list the journal copies
// from and the stages are held to.

#include <string>
#include <vector>

#include "install/InstallRequest.h"

namespace morvex {

struct InstallPlan {
    // The mod's files the install writes, relative to the mod's folder ("\" between folders), each once, in the order
    // it first writes them: the unit list, the name file, the model file, then the model, each faction's texture,
    // card and info image.
    std::vector<std::string> files;
    // The folders of the mod the copy stage would make because they are not there now, outermost first.
    std::vector<std::string> newFolders;
};

// The files of the plan alone, worked out from the request without a look at the disk: for the checks, which each
// go through them.
std::vector<std::string> PlannedFiles(const InstallRequest& request, const std::string& dictName);

// dictName is the dictionary name the entry's preparation finds.
InstallPlan PlanInstall(const InstallRequest& request, const std::string& dictName);
// The same, with the dictionary name taken from the request's unit entry lines as the preparation will take it.
InstallPlan PlanInstall(const InstallRequest& request);

}  // namespace morvex
