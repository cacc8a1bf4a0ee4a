#include "support/InstallFixture.h"

#include "install/ChangeLocks.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"

namespace morvex::test {

std::string ExtractedModel() {
    return "model";
}
std::string ExtractedTexture(std::string_view faction) {
    return "texture " + std::string(faction);
}
std::string ExtractedCard(int cardSet) {
    return "card " + std::to_string(cardSet);
}
std::string ExtractedInfo(int cardSet) {
    return "info " + std::to_string(cardSet);
}

ProgramFolder::ProgramFolder(std::filesystem::path folder, const std::vector<std::string>& factions)
    : ProgramFolder(std::move(folder), factions, Options{}) {}

// folder_ is declared before backup_ and so is set first; backup_ has to be built from folder_,
// because the parameter has been moved from by then.
ProgramFolder::ProgramFolder(std::filesystem::path folder, const std::vector<std::string>& factions, Options options)
    : folder_(std::move(folder)), backup_(folder_ / "Backup") {
    // This makes the program folder as well. It must come before the writes, since WriteBytes
    // creates no folders and reports no failure.
    std::filesystem::create_directories(folder_ / "temp");
    if (options.backupFolder) {
        std::filesystem::create_directories(backup_);
        // A folder the program has run in: the lock file every change takes stays there, empty, between changes.
        WriteBytes((backup_ / kProgramLockName).string(), "");
    }
    // The names as the details write them.
    WriteBytes(Temp("UNIT_HIGH.cas"), ExtractedModel());
    // With gauls and romans_julii this writes UNIT_TEXTURE_gauls.TGA.DDS, #UNIT_0.TGA and
    // UNIT_INFO_0.TGA, then UNIT_TEXTURE_romans_julii.TGA.DDS, #UNIT_1.TGA and UNIT_INFO_1.TGA.
    for (std::size_t i = 0; i < factions.size(); ++i) {
        const int k = static_cast<int>(i);
        WriteBytes(Temp("UNIT_TEXTURE_" + factions[i] + ".TGA.DDS"), ExtractedTexture(factions[i]));
        WriteBytes(Temp("#UNIT_" + std::to_string(k) + ".TGA"), ExtractedCard(k));
        WriteBytes(Temp("UNIT_INFO_" + std::to_string(k) + ".TGA"), ExtractedInfo(k));
    }
}

InstallRequest UnitRequest(const std::string& modFolder, const std::string& exeFolder,
                           const std::vector<std::string>& factions) {
    ViewedPackage unit;
    unit.unitEntryLines = {
        "type             test_unit      ; " + std::string("тест"),
        "dictionary       test_dict      ; " + std::string("Тестовый юнит"),
        "category         infantry",
        "soldier          old_model, 40, 0, 1",
        "ownership        gauls, romans_julii",
    };
    unit.unitNameLines = {"{test_dict}" + std::string("Тестовый юнит"), "{test_dict_descr}" + std::string("Описание")};
    unit.modelEntryLines = {
        "type\t\t\t\told_model",
        "skeleton\t\t\tfs_old",
        "indiv_range\t\t\t40",
        "texture\t\t\t\tgauls, data/old.tga",
        "model_flexi\t\t\tdata/old.cas, 15",
        "model_sprite\t\t\tgauls, 60.0, data/sprites/a.spr",
        "model_tri\t\t\t400, 0.5f, 0.5f, 0.5f",
        "model_sprite\t\t\t60.0, data/sprites/b.spr",
    };
    unit.modelName = "test_model";
    unit.skeletonName = "fs_spearman";
    unit.factions = factions;
    InstallChoices choices;
    choices.modFolder = modFolder;
    choices.switchModFolder = "EastWind";
    return MakeInstallRequest(exeFolder, unit, choices);
}

// The temp files hold only the unit numbered last, so call this just before that unit's install:
// two requests made in a row would share the second unit's bytes. For n = 2 the names are unit2,
// unit2_dict and unit2_model, and the first card holds "card 0 unit2".
InstallRequest NumberedUnit(const InstallRequest& base, int n, const ProgramFolder& program) {
    const std::string name = "unit" + std::to_string(n);
    InstallRequest request = base;
    request.unitEntryLines[0] = "type             " + name;
    request.unitEntryLines[1] = "dictionary       " + name + "_dict";
    request.unitNameLines = {"{" + name + "_dict}Unit " + std::to_string(n),
                             "{" + name + "_dict_descr}About unit " + std::to_string(n)};
    request.modelName = name + "_model";
    request.packageFile = name + ".morvex";
    WriteBytes(program.Temp("UNIT_HIGH.cas"), "model " + name);
    for (std::size_t i = 0; i < request.factions.size(); ++i) {
        const std::string k = std::to_string(i);
        WriteBytes(program.Temp("UNIT_TEXTURE_" + request.factions[i] + ".TGA.DDS"), "texture " + name);
        WriteBytes(program.Temp("#UNIT_" + k + ".TGA"), "card " + k + " " + name);
        WriteBytes(program.Temp("UNIT_INFO_" + k + ".TGA"), "info " + k + " " + name);
    }
    return request;
}

}  // namespace morvex::test
