#pragma once
// The packages of the sample library: units of Rome: Total War with Russian texts, cards drawn for each of their
// factions, a small stand-in model, one texture per faction and the lines they bring for the game's data files.

#include <string>
#include <vector>

#include "support/PackageWriter.h"

namespace morvex::sample {

struct SamplePackage {
    std::string fileName;
    test::PackageContent content;
};

std::vector<SamplePackage> SamplePackages();

}  // namespace morvex::sample
