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

// Drawn: the cards show the soldiers, as the library ./run makes has them. Plain: cards of the same sizes in one
// colour, quick to make, for tests that need the units and not their pictures.
enum class CardArt { Drawn, Plain };

std::vector<SamplePackage> SamplePackages(CardArt art = CardArt::Drawn);

}  // namespace morvex::sample
