#include "RealSizeMod.h"

#include "BenchFixtures.h"
#include "package/PackageDetails.h"
#include "support/FileBytes.h"

namespace morvex::bench {

namespace fs = std::filesystem;

namespace {

std::string UnitListEntry(int n) {
    const std::string name = "realmod_unit" + std::to_string(n);
    return "type             " + name + "\r\n" +                                        //
           "dictionary       " + name + "      ; Unit " + std::to_string(n) + "\r\n" +  //
           "category         infantry\r\n"
           "class            light\r\n"
           "voice_type       Light_1\r\n"
           "soldier          " +
           name + ", 40, 0, 1\r\n" +
           "officer          roman_centurion\r\n"
           "attributes       sea_faring, hide_forest, can_sap\r\n"
           "formation        1, 1, 2, 2, 6, square\r\n"
           "stat_health      1, 0\r\n"
           "stat_primary     7, 3, pilum, 35, 2, thrown, blade, piercing, spear, 25 ,1\r\n"
           "stat_pri_attr    prec, thrown ap\r\n"
           "stat_sec         7, 2, no, 0, 0, melee, blade, piercing, sword, 25 ,1\r\n"
           "stat_sec_attr    no\r\n"
           "stat_pri_armour  5, 5, 5, metal\r\n"
           "stat_sec_armour  0, 0, flesh\r\n"
           "stat_heat        3\r\n"
           "stat_ground      2, 0, 0, 0\r\n"
           "stat_mental      9, disciplined, trained\r\n"
           "stat_charge_dist 30\r\n"
           "stat_fire_delay  0\r\n"
           "stat_food        60, 300\r\n"
           "stat_cost        1, 390, 160, 60, 70, 390\r\n"
           "ownership        roman, slave\r\n"
           "\r\n";
}

std::string ModelEntry(int n, const std::vector<std::string>& factions) {
    const std::string name = "realmod_unit" + std::to_string(n);
    std::string entry =
        "type\t\t\t\t" + name + "\r\n" + "skeleton\t\t\tfs_javelinman, fs_swordsman\r\n" + "indiv_range\t\t\t40\r\n";
    for (const std::string& faction : factions) {
        entry += "texture\t\t\t\t" + faction + ", data/models_unit/textures/unit_" + name + "_" + faction + ".tga\r\n";
    }
    entry += "model_flexi_m\t\t\tdata/models_unit/unit_" + name + "_high.cas, 15\r\n" +
             "model_flexi\t\t\tdata/models_unit/unit_" + name + "_med.cas, 30\r\n" +
             "model_flexi\t\t\tdata/models_unit/unit_" + name + "_low.cas, 40\r\n" +
             "model_flexi\t\t\tdata/models_unit/unit_" + name + "_lowest.cas, max\r\n" +
             "model_sprite\t\t\t60.0, data/sprites/" + name + "_sprite.spr\r\n" +
             "model_tri\t\t\t400, 0.5f, 0.5f, 0.5f\r\n\r\n";
    return entry;
}

std::string NameEntry(int n) {
    const std::string name = "realmod_unit" + std::to_string(n);
    return "{" + name + "}Unit " + std::to_string(n) + "\r\n{" + name +
           "_descr}Drawn from the citizens of the towns, these soldiers carry a heavy throwing spear and a short "
           "sword.\\n\\nThey fight in loose order, throw their spears as the enemy closes and then charge home. "
           "Well trained and well led, they hold a line against most foes.\r\n{" +
           name + "_descr_short}Citizen soldiers with throwing spears and swords.\r\n\r\n";
}

// Entries one after the other, numbered, until the text has at least size bytes.
template <typename Entry>
std::string Entries(std::size_t size, Entry entry) {
    std::string text;
    for (int n = 0; text.size() < size; ++n) text += entry(n);
    return text;
}

std::string Utf16Of(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    bytes.reserve(2 + 2 * ascii.size());
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

void Put(const fs::path& path, const std::string& bytes) {
    morvex::test::WriteBytes(path.string(), bytes);
}

}  // namespace

RealSizeMod RealSizeMod::Write(const fs::path& folder, const std::vector<std::string>& factions) {
    RealSizeMod mod;
    mod.folder_ = folder;
    mod.factions_ = factions;
    mod.unitList_ = Entries(kRealUnitListBytes, UnitListEntry);
    mod.modelFile_ = Entries(kRealModelFileBytes, [&](int n) { return ModelEntry(n, factions); });
    mod.nameFile_ = Utf16Of(Entries(kRealNameFileBytes / 2, NameEntry));
    mod.PutBack();
    return mod;
}

void RealSizeMod::PutBack() const {
    fs::remove_all(folder_);
    const fs::path data = folder_ / "data";
    fs::create_directories(data / "text");
    fs::create_directories(data / "models_unit");
    for (const std::string& faction : factions_) {
        fs::create_directories(data / "UI" / "units" / faction);
        fs::create_directories(data / "UI" / "unit_info" / faction);
    }
    Put(UnitList(), unitList_);
    Put(NameFile(), nameFile_);
    Put(ModelFile(), modelFile_);
}

std::size_t WriteExtractedUnit(const fs::path& programFolder, const ExtractedUnit& unit) {
    const fs::path temp = programFolder / "temp";
    fs::create_directories(temp);
    const auto put = [&](const std::string& name, const test::Bytes& bytes) {
        Put(temp / name, std::string(bytes.begin(), bytes.end()));
        return bytes.size();
    };
    std::size_t total = put(kModelFileName, Filled(unit.modelBytes, 1));
    for (std::size_t i = 0; i < unit.factions.size(); ++i) {
        const int k = static_cast<int>(i);
        total += put(TextureFileName(unit.factions[i]), Filled(unit.textureBytes, 10 + k));
        total += put(UnitCardFileName(k), Card(48, 64, k));
        total += put(InfoCardFileName(k), Card(160, 210, k));
    }
    return total;
}

}  // namespace morvex::bench
