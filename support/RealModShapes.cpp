#include "support/RealModShapes.h"

#include "support/FileBytes.h"
#include "support/ModFolder.h"
#include "support/TgaWriter.h"

namespace morvex::test {

namespace {

namespace fs = std::filesystem;

std::string Crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

void Put(const fs::path& folder, const std::string& relative, const std::string& bytes) {
    fs::create_directories((folder / relative).parent_path());
    WriteBytes((folder / relative).string(), bytes);
}

// A 2 x 2 card the decoders take; its pixels change with seed.
std::string Card(int seed) {
    TgaHeader header;
    header.width = 2;
    header.height = 2;
    const auto bytes =
        TgaBuilder(header).Append(std::vector<std::uint8_t>(12, static_cast<std::uint8_t>(seed))).Bytes();
    return std::string(bytes.begin(), bytes.end());
}

const std::vector<std::string> kOtherUnit{"type             Other Unit", "dictionary       other_unit",
                                          "soldier          other_unit, 40, 0, 1", "ownership        gauls"};

std::vector<std::string> UnitEntry(RealShape shape) {
    std::string attributes = "attributes       sea_faring, hide_forest";
    if (shape == RealShape::MercenaryCards) attributes += ", mercenary_unit";
    std::string owners;
    for (const std::string& owner : RealModShapes::Owners(shape)) owners += (owners.empty() ? "" : ", ") + owner;
    return {"type             Hastati Real",
            "dictionary       hastati_real      ; Hastati",
            "category         infantry",
            "soldier          hastati_real, 40, 0, 1",
            attributes,
            "ownership        " + owners};
}

std::u16string NameLines(RealShape shape) {
    if (shape != RealShape::NextLineNames)
        return u"{hastati_real}Hastati\r\n{hastati_real_descr}Young men\r\n{hastati_real_descr_short}Young\r\n";
    return u"\u00AC Hastati of the mod\r\n"
           u"{hastati_real}\r\n"
           u"\u0413\u0430\u0441\u0442\u0430\u0442\u044B \u2014 Hastati\r\n"
           u"{hastati_real_descr}\r\n"
           u"Young men of the legion.\\nThey fight in the first line.\r\n"
           u"\r\n"
           u"A second line of the description.\r\n"
           u"\r\n"
           u"\u00AC the short one\r\n"
           u"{hastati_real_descr_short}\tYoung men, \u00ABcheap\u00BB\r\n";
}

std::vector<std::string> ModelEntry(RealShape shape) {
    std::vector<std::string> lines{"type\t\t\t\thastati_real", "skeleton\t\t\tfs_spearman, fs_swordsman",
                                   "indiv_range\t\t\t40"};
    switch (shape) {
        case RealShape::DefaultTexture:
            lines.push_back("texture\t\t\t\tdata/models_unit/textures/hastati_real.tga");
            break;
        case RealShape::OwnershipOnly:
            for (const char* faction : {"romans_brutii", "romans_julii", "greek_cities", "carthage", "merc"})
                lines.push_back(std::string("texture\t\t\t\t") + faction + ", data/models_unit/textures/hastati_" +
                                faction + ".tga");
            break;
        default:
            lines.push_back("texture\t\t\t\tromans_julii, data/models_unit/textures/hastati_romans_julii.tga");
            lines.push_back("texture\t\t\t\tgauls, data/models_unit/textures/hastati_gauls.tga");
            lines.push_back("texture\t\t\t\tdata/models_unit/textures/hastati_real.tga");
            break;
    }
    if (shape == RealShape::NotCarried) {
        lines.push_back("pbr_texture\t\t\tromans_julii, data/models_unit/textures/hastati_pbr.tga");
        lines.push_back("no_variation");
        lines.push_back("model_flexi_m\t\t\tdata/models_unit/hastati_real_m.cas, 15");
    }
    lines.push_back("model_flexi\t\t\tdata/models_unit/hastati_real.cas, 15");
    lines.push_back(shape == RealShape::NotCarried ? "model_flexi\t\t\tdata/models_unit/hastati_real_low.cas, max"
                                                   : "model_flexi\t\t\tdata/models_unit/hastati_real.cas, max");
    lines.push_back("model_sprite\t\t\t60.0, data/sprites/hastati_real_sprite.spr");
    lines.push_back("model_tri\t\t\t400, 0.5f, 0.5f, 0.5f");
    return lines;
}

void WriteDataFiles(const fs::path& folder, const std::vector<std::string>& units, const std::u16string& names,
                    const std::vector<std::string>& models) {
    ModFiles files;
    std::string unitList = Crlf(units);
    unitList.resize(unitList.size() - 2);  // no line end after the last line
    files.unitList = unitList;
    files.nameFile = Utf16File(u"\uFEFF{other_unit}Other\r\n" + names);
    files.modelFile = Crlf(models);
    ModFolder mod(folder, files);
    Put(folder, "data/descr_sm_factions.txt",
        Crlf({"faction\t\t\tromans_julii", "culture\t\t\troman", "", "faction\t\t\tgauls, spawned_on_event",
              "faction\t\t\tromans_brutii", "faction\t\t\tslave"}));
}

}  // namespace

std::vector<std::string> RealModShapes::Owners(RealShape shape) {
    if (shape == RealShape::OwnershipOnly) return {"romans_julii"};
    return {"romans_julii", "gauls"};
}

void RealModShapes::Write(const fs::path& folder, RealShape shape) {
    std::vector<std::string> units{";", "; the mod's units"};
    units.insert(units.end(), kOtherUnit.begin(), kOtherUnit.end());
    units.emplace_back("");
    for (std::string& line : UnitEntry(shape)) units.push_back(std::move(line));
    std::vector<std::string> models{"type\t\t\t\tother_unit", "skeleton\t\t\tfs_spearman", ""};
    for (std::string& line : ModelEntry(shape)) models.push_back(std::move(line));
    WriteDataFiles(folder, units, NameLines(shape), models);

    Put(folder, "data/models_unit/hastati_real.cas", "the model of hastati");
    Put(folder, "data/models_unit/hastati_real_low.cas", "the low model");
    Put(folder, "data/models_unit/textures/hastati_real.tga.dds", "the default texture");
    int seed = 0;
    for (const char* faction : {"romans_julii", "gauls", "romans_brutii", "greek_cities", "carthage", "merc"})
        Put(folder, std::string("data/models_unit/textures/hastati_") + faction + ".tga.dds",
            std::string("texture of ") + faction);
    if (shape == RealShape::MercenaryCards) {
        Put(folder, "data/ui/units/mercs/#hastati_real.tga", Card(++seed));
        Put(folder, "data/ui/unit_info/merc/hastati_real_info.tga", Card(++seed));
        return;
    }
    for (const std::string& faction : Owners(shape)) {
        Put(folder, "data/ui/units/" + faction + "/#hastati_real.tga", Card(++seed));
        Put(folder, "data/ui/unit_info/" + faction + "/hastati_real_info.tga", Card(++seed));
    }
}

void RealModShapes::WriteEmpty(const fs::path& folder) {
    WriteDataFiles(folder, kOtherUnit, u"", {"type\t\t\t\tother_unit", "skeleton\t\t\tfs_spearman"});
}

}  // namespace morvex::test
