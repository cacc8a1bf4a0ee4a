#include "SampleMod.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/CodePage.h"

namespace morvex::sample {

namespace {

namespace fs = std::filesystem;

// The lines of the mod's files, in UTF-8 here.

const std::vector<std::string> kUnitList{
    ";",
    "; Sample Mod: список юнитов (export_descr_unit.txt)",
    "; Юниты, установленные программой, добавляются в конец файла.",
    ";",
    "",
    "type             roman velites",
    "dictionary       roman_velites      ; Велиты",
    "category         infantry",
    "class            skirmish",
    "voice_type       Light_1",
    "soldier          roman_velites, 40, 0, 1",
    "officer          roman_standard",
    "attributes       sea_faring, hide_forest, can_sap",
    "formation        1.2, 1.2, 2.4, 2.4, 3, square",
    "stat_health      1, 0",
    "stat_pri         2, 4, javelin, 35, 12, thrown, piercing, spear, 25 ,1",
    "stat_pri_attr    prec, thrown ap",
    "stat_sec         3, 2, no, 0, 0, melee, blade, piercing, sword, 25 ,1",
    "stat_sec_attr    no",
    "stat_pri_armour  0, 2, 3, flesh",
    "stat_sec_armour  0, 1, flesh",
    "stat_heat        1",
    "stat_ground      2, 0, 0, 0",
    "stat_mental      4, normal, untrained",
    "stat_charge_dist 30",
    "stat_fire_delay  0",
    "stat_food        60, 300",
    "stat_cost        1, 260, 120, 30, 40, 260",
    "ownership        romans_julii, romans_brutii, romans_scipii",
    "",
    "type             roman hastati",
    "dictionary       roman_hastati      ; Гастаты",
    "category         infantry",
    "class            heavy",
    "voice_type       Heavy_1",
    "soldier          roman_hastati, 40, 0, 1",
    "officer          roman_centurion",
    "officer          roman_standard",
    "attributes       sea_faring, hide_forest, can_sap",
    "formation        1, 1, 2, 2, 3, square",
    "stat_health      1, 0",
    "stat_pri         7, 2, pilum, 35, 2, thrown, piercing, spear, 25 ,1",
    "stat_pri_attr    prec, thrown ap",
    "stat_sec         7, 2, no, 0, 0, melee, blade, piercing, sword, 25 ,1",
    "stat_sec_attr    no",
    "stat_pri_armour  5, 4, 5, metal",
    "stat_sec_armour  0, 1, flesh",
    "stat_heat        2",
    "stat_ground      2, 0, 0, 0",
    "stat_mental      9, normal, trained",
    "stat_charge_dist 30",
    "stat_fire_delay  0",
    "stat_food        60, 300",
    "stat_cost        1, 390, 160, 60, 70, 390",
    "ownership        romans_julii, romans_brutii, romans_scipii",
};

// The keys in braces are the dictionary values of kUnitList, plain and with _descr and
// _descr_short, so each unit has three lines here. Two literals without a comma between them are
// one element: the long description of the velites is a single line of the file, and a comma there
// would split it.
const std::vector<std::string> kUnitNames{
    "¬ Sample Mod: названия и описания юнитов",
    "¬",
    "{roman_velites}Велиты",
    "{roman_velites_descr}Велиты — лёгкая пехота из самых бедных граждан. Они забрасывают врага дротиками и уходят "
    "за строй легиона.",
    "{roman_velites_descr_short}Застрельщики с дротиками.",
    "{roman_hastati}Гастаты",
    "{roman_hastati_descr}Гастаты — молодые легионеры первой линии, вооружённые пилумами, мечами и большими щитами.",
    "{roman_hastati_descr_short}Первая линия легиона.",
};

// Each type here is the first value of a soldier line in kUnitList, and the texture lines name the
// factions of its ownership line. The tabs bring the values to column 32: "type" (4 characters)
// needs four, "skeleton" (8) needs three.
const std::vector<std::string> kBattleModels{
    ";",
    "; Sample Mod: модели для битв (descr_model_battle.txt)",
    ";",
    "",
    "type\t\t\t\troman_velites",
    "skeleton\t\t\tfs_javelinman, fs_swordsman",
    "indiv_range\t\t\t40",
    "texture\t\t\t\tromans_julii, data/models_unit/textures/roman_velites_julii.tga",
    "texture\t\t\t\tromans_brutii, data/models_unit/textures/roman_velites_brutii.tga",
    "texture\t\t\t\tromans_scipii, data/models_unit/textures/roman_velites_scipii.tga",
    "model_flexi\t\t\tdata/models_unit/roman_velites_high.cas, 15",
    "model_flexi\t\t\tdata/models_unit/roman_velites_med.cas, 30",
    "model_flexi\t\t\tdata/models_unit/roman_velites_low.cas, 40",
    "model_flexi\t\t\tdata/models_unit/roman_velites_lowest.cas, max",
    "model_sprite\t\t\t60.0, data/sprites/roman_velites_sprite.spr",
    "model_tri\t\t\t400, 0.5f, 0.5f, 0.5f",
    "",
    "type\t\t\t\troman_hastati",
    "skeleton\t\t\tfs_swordsman",
    "indiv_range\t\t\t40",
    "texture\t\t\t\tromans_julii, data/models_unit/textures/roman_hastati_julii.tga",
    "texture\t\t\t\tromans_brutii, data/models_unit/textures/roman_hastati_brutii.tga",
    "texture\t\t\t\tromans_scipii, data/models_unit/textures/roman_hastati_scipii.tga",
    "model_flexi\t\t\tdata/models_unit/roman_hastati_high.cas, 15",
    "model_flexi\t\t\tdata/models_unit/roman_hastati_med.cas, 30",
    "model_flexi\t\t\tdata/models_unit/roman_hastati_low.cas, 40",
    "model_flexi\t\t\tdata/models_unit/roman_hastati_lowest.cas, max",
    "model_sprite\t\t\t60.0, data/sprites/roman_hastati_sprite.spr",
    "model_tri\t\t\t400, 0.5f, 0.5f, 0.5f",
};

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps the bytes as built. In text mode Windows would put a CR before each LF
    // byte, doubling the CR of the line ends and shifting the byte pairs of the UTF-16 file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // One check covers all the steps: a failed open or write leaves the stream in a failed state,
    // and close() sets it when the last data can't be flushed.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The game's 8-bit files: Windows-1251, every line ended by CR LF.
std::string AnsiText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += std::string(line) + "\r\n";
    return text;
}

// The game's name file: UTF-16LE after the mark FF FE, every line ended by CR LF.
std::string Utf16Text(const std::vector<std::string>& lines) {
    std::string bytes = "\xFF\xFE";
    for (const std::string& line : lines) {
        for (char16_t unit : DecodePackageUtf8(line) + u"\r\n") {
            // Low byte first: U+0412 becomes 12 04, and CR LF becomes 0D 00 0A 00. The zero bytes
            // survive because std::string keeps its length and WriteBytes goes by size().
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
    }
    return bytes;
}

}  // namespace

void WriteSampleMod(const fs::path& modFolder) {
    const fs::path data = modFolder / "data";
    // create_directories also makes the missing parents, "data" among them, and accepts folders
    // that exist, so a mod can be written over an old one. It must come before the writes, since
    // ofstream creates no folders.
    for (const char* folder : {"text", "models_unit", "UI/units", "UI/unit_info"})
        fs::create_directories(data / folder);
    WriteBytes(data / "export_descr_unit.txt", AnsiText(kUnitList));
    WriteBytes(data / "text" / "export_units.txt", Utf16Text(kUnitNames));
    WriteBytes(data / "descr_model_battle.txt", AnsiText(kBattleModels));
}

}  // namespace morvex::sample
