#include "pack/ModUnitList.h"

#include "install/InstallTexts.h"
#include "mod/ModFiles.h"
#include "mod/UnitEntry.h"
#include "pack/PackTexts.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"

namespace morvex {

std::vector<ListedUnit> ListModUnits(const std::string& modFolder) {
    const std::string path = modFolder + "\\" + kUnitListFile;
    if (!FileExists(path)) throw Exception(InstallText(packtext::kNoModFile, {kUnitListFile}));
    std::vector<ListedUnit> units;
    TextFileReader file(path);
    while (!file.Eof()) {
        const std::string line = file.ReadLine();
        // An entry begins at its type line; its dictionary line names it until the next entry begins.
        if (BeginsWithKeyword(line, "type")) {
            units.push_back({ExtractDictName(line, kTypeNamePosition), ""});
        } else if (!units.empty() && BeginsWithKeyword(line, "dictionary")) {
            units.back().dictName = ExtractDictName(line, kDictionaryNamePosition);
        }
    }
    return units;
}

}  // namespace morvex
