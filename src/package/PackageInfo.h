#pragma once
// What the install takes from the package viewed last, besides the controls that show it.

#include <string>

namespace morvex {

struct TMorvexPackageInfo {
    std::string ModelName;
    std::string SkeletonName;
    bool Flag = false;     // kept as the package says; nothing acts on it
    std::string FileName;  // the package's file name without its folder, for the install history
};

}  // namespace morvex
