#include "pack/PackUnit.h"

#include <algorithm>

#include "install/InstallTexts.h"
#include "mod/ModFiles.h"
#include "mod/WriteFailures.h"
#include "pack/PackTexts.h"
#include "platform/Errors.h"
#include "platform/FileNameCase.h"
#include "platform/Paths.h"
#include "platform/ReplacingFile.h"

namespace morvex {

PackageContents PackageContentsOf(const ModUnit& unit, const PackLabels& labels) {
    PackageContents contents;
    // A title that is set wins even when it is empty; the mod's name line serves only when no
    // title was given.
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
        // The info card goes before the unit card; both are plain strings, so a swap would compile
        // unnoticed.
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

namespace {

// A package written over a file it is made of would take that file out of the mod.
void RefuseOutputAmongSources(const std::string& modFolder, const PackageContents& contents,
                              const std::string& output) {
    std::vector<std::string> sources{contents.modelFile};
    for (const PackageCardSet& set : contents.cardSets)
        sources.insert(sources.end(), {set.infoCardFile, set.unitCardFile});
    for (const PackageTexture& texture : contents.textures) sources.push_back(texture.file);
    // These text files are not packed whole, but the unit's lines were read from them, and a
    // package written there would destroy the mod's lists.
    for (const char* file : {kUnitListFile, kNameFile, kModelFile}) sources.push_back(modFolder + "\\" + file);
    // The disk's own names, with one delimiter, so that neither letter case nor "/" against "\" tells them apart.
    const auto onDisk = [](const std::string& path) {
        std::string native = ToNativePath(path);
        std::replace(native.begin(), native.end(), '/', '\\');
        return native;
    };
    const std::string target = onDisk(output);
    for (const std::string& source : sources) {
        if (SameFileName(onDisk(source), target)) throw Exception(InstallText(packtext::kOutputIsModFile, {output}));
    }
}

}  // namespace

PackedUnit PackUnit(const std::string& modFolder, const std::string& unitType, const PackLabels& labels,
                    const std::string& output, const std::vector<std::string>& factions) {
    PackedUnit packed;
    packed.unit = GatherModUnit(modFolder, unitType, factions);
    packed.contents = PackageContentsOf(packed.unit, labels);
    RefuseOutputAmongSources(modFolder, packed.contents, output);
    // What a pack to the same file cut short left beside it.
    ReplacingFile::RemoveLeftovers(output);
    WritingFile(output, [&] { WritePackage(output, packed.contents); });
    return packed;
}

}  // namespace morvex
