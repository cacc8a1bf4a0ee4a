#pragma once
// What the main window and the install dialog keep of a package's details: the factions and the text blocks.

#include <string>
#include <vector>

#include "package/PackageDetails.h"

namespace morvex::test {

class KeptDetails : public PackageDetailsSink {
public:
    void ClearFactions() override { factions.clear(); }
    void AddFaction(const std::string& faction) override { factions.push_back(faction); }
    void ClearTextBlocks() override {
        modelEntry.clear();
        unitEntry.clear();
        unitNames.clear();
    }
    void AddLine(TextBlockKind block, const std::string& line) override {
        switch (block) {
            case TextBlockKind::ModelEntry:
                modelEntry.push_back(line);
                break;
            case TextBlockKind::UnitEntry:
                unitEntry.push_back(line);
                break;
            case TextBlockKind::UnitNames:
                unitNames.push_back(line);
                break;
        }
    }

    std::vector<std::string> factions, modelEntry, unitEntry, unitNames;
};

}  // namespace morvex::test
