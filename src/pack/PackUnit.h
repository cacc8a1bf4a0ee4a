#pragma once
// Packing a unit of a mod: what GatherModUnit finds in the mod, written as a package that installs the unit again.

#include <optional>
#include <string>

#include "pack/ModUnit.h"
#include "package/PackageWriter.h"

namespace morvex {

// The package's texts that the mod does not hold.
struct PackLabels {
    std::optional<std::string> title;  // without it, the text of the unit's name line
    std::string sourceMod;
    std::string unitAuthor;
    std::string packAuthor;
    std::string unitVersion;
    std::string comment;
};

// The package of the gathered unit: a card set and a texture for each faction, in the unit's owners' order. Without a
// title, a unit whose name file has no name line for it fails, naming the key.
PackageContents PackageContentsOf(const ModUnit& unit, const PackLabels& labels);

struct PackedUnit {
    ModUnit unit;
    PackageContents contents;
};

// Gathers the unit whose type is unitType from the mod at modFolder and writes its package at output (an absolute
// path), replacing any file there only once the package is whole. An output that is one of the mod's files the
// package is made of is refused. What was gathered is returned; on a failure nothing is written.
// With factions given, only those of the unit's owners are packed (GatherModUnit).
PackedUnit PackUnit(const std::string& modFolder, const std::string& unitType, const PackLabels& labels,
                    const std::string& output, const std::vector<std::string>& factions = {});

}  // namespace morvex
