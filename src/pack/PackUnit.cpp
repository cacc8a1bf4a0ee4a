#include "pack/PackUnit.h"

#include "install/InstallRun.h"
#include "install/InstallTexts.h"
#include "pack/PackTexts.h"
#include "platform/Errors.h"

namespace morvex {

PackageContents PackageContentsOf(const ModUnit& unit, const PackLabels& labels) {
    PackageContents contents;
    if (labels.title) {
        contents.unitTitle = *labels.title;
    } else if (!unit.nameText.empty()) {
        contents.unitTitle = unit.nameText;
    } else {
        throw Exception(InstallText(packtext::kNoNameLine, {kNameFile, unit.dictName}));
    }
    contents.sourceMod = labels.sourceMod;
    contents.unitAuthor = labels.unitAuthor;
    contents.packAuthor = labels.packAuthor;
    contents.unitVersion = labels.unitVersion;
    contents.comment = labels.comment;
    for (const GatheredFaction& faction : unit.factions) {
        contents.cardSets.push_back({faction.name, faction.infoCard.path, faction.unitCard.path});
        contents.textures.push_back({faction.name, faction.texture.path});
    }
    contents.modelFile = unit.model.path;
    contents.modelName = unit.modelName;
    contents.skeletonName = unit.skeletonName;
    contents.modelEntryLines = unit.modelEntryLines;
    contents.unitEntryLines = unit.unitEntryLines;
    contents.unitNameLines = unit.unitNameLines;
    return contents;
}

ModUnit PackUnit(const std::string& modFolder, const std::string& unitType, const PackLabels& labels,
                 const std::string& output) {
    ModUnit unit = GatherModUnit(modFolder, unitType);
    WritePackage(output, PackageContentsOf(unit, labels));
    return unit;
}

}  // namespace morvex
