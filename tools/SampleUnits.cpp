#include "SampleUnits.h"

#include <cstdint>
#include <cstring>

#include "SampleCards.h"
#include "platform/CodePage.h"
#include "support/TgaWriter.h"

namespace morvex::sample {

namespace {

using test::Bytes;
using test::StringTag;

// The texts below are written in UTF-8; packages carry program texts, which are Windows-1251.
std::string Ansi(const std::string& utf8) {
    return std::string(utf8);
}

// A data line of export_descr_unit.txt: the keyword padded to the value column.
std::string Field(const std::string& keyword, const std::string& value) {
    // Values start at column 17: "type" gets 13 spaces and "stat_charge_dist", with 16 characters,
    // gets one. A keyword of 17 or more still gets one space, so it never runs into its value.
    return keyword + std::string(keyword.size() < 17 ? 17 - keyword.size() : 1, ' ') + value;
}

// A data line of descr_model_battle.txt: the keyword, then tabs up to column 32 with tab stops every 8 columns, as
// the game's own file lays them out.
std::string ModelField(const std::string& keyword, const std::string& value) {
    // Each full 8 characters of the keyword save one of the four tabs: "type" (4) takes 4,
    // "skeleton" (8) takes 3, "model_flexi" (11) takes 3. From 32 characters on, the subtraction
    // would give no tab at all and later wrap around, as the type is unsigned, so one tab is used
    // instead.
    const std::size_t tabs = keyword.size() < 32 ? 4 - keyword.size() / 8 : 1;
    return keyword + std::string(tabs, '\t') + value;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    // The comma goes in front of an item once there is text before it, so none stands at either
    // end. An empty list gives an empty string.
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

// The part of a faction name after its culture: "romans_julii" gives "julii".
std::string FactionSuffix(const std::string& faction) {
    // Only the first underscore counts. A name without one, such as "macedon", is returned whole,
    // so the texture path built from it still differs from faction to faction.
    const std::size_t underscore = faction.find('_');
    return underscore == std::string::npos ? faction : faction.substr(underscore + 1);
}

void PutInt32(Bytes& bytes, std::uint32_t value) {
    // Lowest byte first whatever the machine's own byte order: 12 becomes 0C 00 00 00. The cast
    // keeps just the low 8 bits of the shifted value.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutFloat(Bytes& bytes, float value) {
    std::uint32_t bits = 0;
    // Copying the bits with memcpy avoids the undefined behaviour of reading a float through an
    // integer pointer. 3.0f has the bits 0x40400000 and is stored as 00 00 40 40.
    std::memcpy(&bits, &value, sizeof bits);
    PutInt32(bytes, bits);
}

// A stand-in for a battle model: a version, the model's name and a box of 8 corners and 12 triangles roughly the
// size of a soldier. Nothing in the program looks inside; it only has to be copied byte for byte.
Bytes FakeModel(const std::string& modelName) {
    // The parts follow one another without padding: 4 bytes for the version, 4 for the name's
    // length, the name without a closing zero, then each list after its count. For
    // "roman_hastati_new" (17 bytes) that makes 8 + 17 + 4 + 96 + 4 + 72 = 201 bytes.
    Bytes bytes;
    PutFloat(bytes, 3.0f);
    PutInt32(bytes, static_cast<std::uint32_t>(modelName.size()));
    bytes.insert(bytes.end(), modelName.begin(), modelName.end());
    PutInt32(bytes, 8);
    // The three bits of the corner number choose one end of the box on each axis. Corner 5 (binary
    // 101) is at 0.3, 0.0, 0.2. kTriangles relies on this numbering.
    for (int corner = 0; corner < 8; ++corner) {
        PutFloat(bytes, (corner & 1) ? 0.3f : -0.3f);
        PutFloat(bytes, (corner & 2) ? 1.8f : 0.0f);
        PutFloat(bytes, (corner & 4) ? 0.2f : -0.2f);
    }
    static const std::uint8_t kTriangles[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                                   {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    PutInt32(bytes, 12);
    for (const auto& triangle : kTriangles) {
        for (std::uint8_t index : triangle) {
            // Each index takes 16 bits, low byte first. The high byte can be a constant 0 because
            // the indices stop at 7.
            bytes.push_back(index);
            bytes.push_back(0);
        }
    }
    return bytes;
}

// A 64 x 64 DXT1 texture in a DDS file, flat in the faction's colour with a little noise. The program never decodes
// textures; the file only has to look like one.
Bytes FakeTexture(std::uint32_t rgb, std::uint32_t seed) {
    constexpr std::uint32_t kSide = 64;
    Bytes bytes{'D', 'D', 'S', ' '};
    // 31 values of 4 bytes make the 124 bytes that the first value declares. After the size and
    // flags come height, width, data size, depth and the number of mipmaps; the values not listed
    // are zero. DXT1 needs half a byte per pixel, so the data size is 64 * 64 / 2 = 2048.
    const std::uint32_t header[31] = {124, 0x81007, kSide, kSide, kSide * kSide / 2, 0, 1};
    for (std::uint32_t value : header) PutInt32(bytes, value);
    // The pixel format sits inside the header: size, flags, FourCC; the rest stays zero.
    const std::size_t pixelFormat = 4 + 72;
    const std::uint32_t format[3] = {32, 0x4, 0x31545844};  // "DXT1"
    // Overwrites bytes the loop above has already put in place, so it must run after it. The
    // offset counts the 4 bytes of "DDS " as well as 72 bytes of header. Written low byte first,
    // 0x31545844 reads D, X, T, 1 in the file.
    for (int i = 0; i < 3; ++i) {
        for (int b = 0; b < 4; ++b) bytes[pixelFormat + 4 * i + b] = static_cast<std::uint8_t>(format[i] >> (8 * b));
    }
    bytes[4 + 104] = 0x00;
    bytes[4 + 105] = 0x10;  // caps: a texture
    // Keeps the top 5, 6 and 5 bits of red, green and blue. 0xA52A22 gives 20, 10 and 4, packed as
    // 0xA144.
    const auto to565 = [](std::uint32_t colour) {
        return static_cast<std::uint16_t>((((colour >> 19) & 0x1F) << 11) | (((colour >> 10) & 0x3F) << 5) |
                                          ((colour >> 3) & 0x1F));
    };
    const std::uint16_t light = to565(rgb);
    // Halves the three channels in one shift. The mask removes the bit that each channel would
    // otherwise pass to the one below: 0xA52A22 shifts to 0x529511 and is masked to 0x521511.
    const std::uint16_t dark = to565((rgb >> 1) & 0x7F7F7F);
    // The noise depends only on the seed, so the same arguments give the same bytes on every run.
    // The unsigned arithmetic is meant to wrap at 32 bits.
    std::uint32_t state = seed * 2654435761u + 1;
    // One turn for each 4 x 4 block, 16 * 16 = 256 in all. A block is 8 bytes, two end colours and
    // 16 indices of 2 bits, which adds up to the 2048 bytes named in the header.
    for (std::uint32_t block = 0; block < (kSide / 4) * (kSide / 4); ++block) {
        bytes.push_back(static_cast<std::uint8_t>(light));
        bytes.push_back(static_cast<std::uint8_t>(light >> 8));
        bytes.push_back(static_cast<std::uint8_t>(dark));
        bytes.push_back(static_cast<std::uint8_t>(dark >> 8));
        state = state * 1664525u + 1013904223u;
        PutInt32(bytes, state & 0x55555555u);  // indices 0 and 1 only: the two end colours
    }
    return bytes;
}

// Colours are 0xRRGGBB, used for the textures and the plain cards. The name must match exactly;
// others, such as "seleucid" among the samples, get the last colour.
std::uint32_t TextureColour(const std::string& faction) {
    if (faction == "romans_julii") return 0xA52A22;
    if (faction == "romans_brutii") return 0x2F7A45;
    if (faction == "romans_scipii") return 0x2C4C94;
    if (faction == "romans_senate") return 0x6C2C78;
    if (faction == "greek_cities") return 0x2A8396;
    if (faction == "macedon") return 0xB5862A;
    return 0x7C7F93;
}

// The source record of one package, filled in by Units() and read by ContentOf. The dictionary
// name does the most work: it is also the model's name, the first value of the soldier line, the
// key of the display texts and a part of the texture, model and sprite paths. The soldier field
// therefore holds just the values after that name.
struct Unit {
    std::string fileName;
    std::string formatTag = "MorvexPAKx0.1";
    StringTag stringTag = StringTag::Auto;
    // Texts shown in the details, in UTF-8.
    std::string title, sourceMod, unitAuthor, packAuthor, version, comment;
    // The unit in the game's files.
    std::string type, dictionary, category, unitClass, voice, soldier, skeleton;
    std::vector<std::string> officers;
    std::string attributes, formation;
    // Complete lines already padded by Field, copied as they are into the unit's entry. Units()
    // replaces some of them by position, so their order matters beyond the output.
    std::vector<std::string> stats;
    std::string indivRange, sprite, tri;
    // Display names, in UTF-8.
    std::string name, description, shortDescription;
    // Sets the order of the cards, textures and entry lines, and the count in the header integers.
    // A faction listed twice would get all of these twice.
    std::vector<std::string> factions;
    Figure figure;
};

// Returns the lines without line ends, in the order of the entries in export_descr_unit.txt. The
// display name after the semicolon is the one text here that needs Ansi.
std::vector<std::string> UnitEntryLines(const Unit& unit) {
    std::vector<std::string> lines{
        Field("type", unit.type),         Field("dictionary", unit.dictionary + "      ; " + Ansi(unit.name)),
        Field("category", unit.category), Field("class", unit.unitClass),
        Field("voice_type", unit.voice),  Field("soldier", unit.dictionary + ", " + unit.soldier),
    };
    for (const std::string& officer : unit.officers) lines.push_back(Field("officer", officer));
    lines.push_back(Field("attributes", unit.attributes));
    lines.push_back(Field("formation", unit.formation));
    lines.insert(lines.end(), unit.stats.begin(), unit.stats.end());
    lines.push_back(Field("ownership", Joined(unit.factions)));
    return lines;
}

// The number of lines depends on the factions: each adds a texture line and a sprite line to the
// nine fixed ones, so three factions give 15. The texture of roman_hastati_new for romans_julii
// ends in roman_hastati_new_julii.tga.
std::vector<std::string> ModelEntryLines(const Unit& unit) {
    const std::string& model = unit.dictionary;
    std::vector<std::string> lines{ModelField("type", model), ModelField("skeleton", unit.skeleton),
                                   ModelField("indiv_range", unit.indivRange)};
    for (const std::string& faction : unit.factions) {
        lines.push_back(ModelField(
            "texture", faction + ", data/models_unit/textures/" + model + "_" + FactionSuffix(faction) + ".tga"));
    }
    // All four distances name the same _high.cas file, because a package carries a single model.
    for (const char* distance : {"15", "30", "40", "max"}) {
        lines.push_back(ModelField("model_flexi", "data/models_unit/" + model + "_high.cas, " + distance));
    }
    // Sprite paths contain the whole faction name, unlike the texture paths with their shortened
    // one. The line after this loop, without a faction, comes last.
    for (const std::string& faction : unit.factions) {
        lines.push_back(ModelField(
            "model_sprite", faction + ", " + unit.sprite + ", data/sprites/" + faction + "_" + model + "_sprite.spr"));
    }
    lines.push_back(ModelField("model_sprite", unit.sprite + ", data/sprites/" + model + "_sprite.spr"));
    lines.push_back(ModelField("model_tri", unit.tri));
    return lines;
}

// The keys must be built from the dictionary name, as that is what the unit's entry refers to. The
// text after the brace is Windows-1251 here, while the sample mod's own name file is UTF-16.
std::vector<std::string> UnitNameLines(const Unit& unit) {
    const std::string& key = unit.dictionary;
    return {"{" + key + "}" + Ansi(unit.name), "{" + key + "_descr}" + Ansi(unit.description),
            "{" + key + "_descr_short}" + Ansi(unit.shortDescription)};
}

// A card of one colour, an uncompressed 24-bit TGA file like the drawn ones.
Bytes PlainCardTGA(std::uint16_t width, std::uint16_t height, std::uint32_t rgb) {
    test::TgaHeader header;
    header.width = width;
    header.height = height;
    Bytes pixels;
    for (int i = 0; i < width * height; ++i) {
        // A 24-bit TGA stores blue, green, red, which is the order of the bytes of 0xRRGGBB from
        // the lowest up. A 160 x 210 card has 33600 pixels, or 100800 bytes.
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                                     static_cast<std::uint8_t>(rgb >> 16)});
    }
    return test::TgaBuilder(header).Append(pixels).Bytes();
}

// The art setting changes the card pictures alone; the texts, entries, model and textures are the
// same for both. Each text that may hold Cyrillic passes through Ansi here or in the *Lines
// functions, so the Unit must still be in UTF-8.
test::PackageContent ContentOf(const Unit& unit, CardArt art) {
    test::PackageContent content;
    content.formatTag = unit.formatTag;
    content.headerString = "Morvex Unit Packer";
    content.headerIntegers = {0, 1, 1, 0, static_cast<std::int32_t>(unit.factions.size())};
    content.integerList = {1, 1, 0};
    content.unitTitle = Ansi(unit.title);
    content.sourceMod = Ansi(unit.sourceMod);
    content.unitAuthor = Ansi(unit.unitAuthor);
    content.packAuthor = Ansi(unit.packAuthor);
    content.unitVersion = unit.version;
    content.comment = Ansi(unit.comment);
    content.extraStrings = {"", "", "", ""};
    content.extraIntegers = {0, 0, 0, 0, 0};
    // Emptied first so that the loop leaves one entry per faction, whatever a new PackageContent
    // starts with.
    content.cardSets.clear();
    content.textures.clear();
    for (std::size_t k = 0; k < unit.factions.size(); ++k) {
        const std::string& faction = unit.factions[k];
        if (art == CardArt::Drawn) {
            content.cardSets.push_back({faction, InfoCardTGA(unit.figure, faction), UnitCardTGA(unit.figure, faction)});
        } else {
            content.cardSets.push_back({faction, PlainCardTGA(160, 210, TextureColour(faction)),
                                        PlainCardTGA(48, 64, TextureColour(faction))});
        }
        // The seed is the faction's position plus one, so the textures of one unit differ in their
        // noise as well as in colour.
        content.textures.push_back({faction, FakeTexture(TextureColour(faction), static_cast<std::uint32_t>(k + 1))});
    }
    content.modelData = FakeModel(unit.dictionary);
    content.modelName = unit.dictionary;
    content.skeletonName = unit.skeleton;
    content.flag = true;
    content.modelEntryLines = ModelEntryLines(unit);
    content.unitEntryLines = UnitEntryLines(unit);
    content.unitNameLines = UnitNameLines(unit);
    content.stringTag = unit.stringTag;
    return content;
}

const std::vector<std::string> kRomanOfficers{"roman_centurion", "roman_standard"};

// Three of the Roman units start as copies of hastati and the archers as a copy of phalanx. A
// field not set again keeps the value of the copied unit, so a change to hastati or phalanx can
// reach the others too, and both must be complete before they are copied. The units return in the
// order they are added.
std::vector<Unit> Units() {
    std::vector<Unit> units;

    Unit hastati;
    hastati.fileName = "roman_hastati_new.morvex";
    hastati.stringTag = StringTag::Utf8;
    hastati.title = "Гастаты (новая модель)";
    hastati.sourceMod = "Res Publica Mod 2.1";
    hastati.unitAuthor = "Marcus_Tullius";
    hastati.packAuthor = "Легат Валерий";
    hastati.version = "1.2";
    hastati.comment =
        "Новая модель: шлем монтефортино с перьями, бронзовый пектораль, скутум и два пилума. Текстуры для трёх "
        "римских фракций.";
    hastati.type = "roman hastati_new";
    hastati.dictionary = "roman_hastati_new";
    hastati.category = "infantry";
    hastati.unitClass = "heavy";
    hastati.voice = "Heavy_1";
    hastati.soldier = "40, 0, 1";
    hastati.skeleton = "fs_swordsman";
    hastati.officers = kRomanOfficers;
    hastati.attributes = "sea_faring, hide_forest, can_sap";
    hastati.formation = "1, 1, 2, 2, 3, square";
    // Positions count from 0, and the copies below rely on them: 1 stat_pri, 2 stat_pri_attr, 3
    // stat_sec, 5 stat_pri_armour, 9 stat_mental, 13 stat_cost. A line inserted in the middle
    // would make them overwrite the wrong ones.
    hastati.stats = {
        Field("stat_health", "1, 0"),
        Field("stat_pri", "7, 2, pilum, 35, 2, thrown, piercing, spear, 25 ,1"),
        Field("stat_pri_attr", "prec, thrown ap"),
        Field("stat_sec", "7, 2, no, 0, 0, melee, blade, piercing, sword, 25 ,1"),
        Field("stat_sec_attr", "no"),
        Field("stat_pri_armour", "5, 4, 5, metal"),
        Field("stat_sec_armour", "0, 1, flesh"),
        Field("stat_heat", "2"),
        Field("stat_ground", "2, 0, 0, 0"),
        Field("stat_mental", "9, normal, trained"),
        Field("stat_charge_dist", "30"),
        Field("stat_fire_delay", "0"),
        Field("stat_food", "60, 300"),
        Field("stat_cost", "1, 390, 160, 60, 70, 390"),
    };
    hastati.indivRange = "40";
    hastati.sprite = "60.0";
    hastati.tri = "400, 0.5f, 0.5f, 0.5f";
    hastati.name = "Гастаты";
    hastati.description =
        "Гастаты — молодые и ещё не слишком опытные легионеры, которые составляют первую линию римского войска. "
        "Перед рукопашной они мечут пилумы, а затем вступают в бой с мечом и большим щитом.";
    hastati.shortDescription = "Первая линия легиона: пилумы, мечи и крепкие щиты.";
    hastati.factions = {"romans_julii", "romans_brutii", "romans_scipii"};
    // The values follow the order of Figure's members: helmet, crest, crest colour, armour,
    // shield, weapon, greaves, beard.
    hastati.figure = {Helmet::Montefortino, Crest::Feathers, 0x4B1E5A, Armour::Pectoral,
                      Shield::Scutum,       Weapon::Pilum,   false,    false};
    units.push_back(hastati);

    // Category, class, voice, soldier numbers, skeleton, officers, attributes and formation stay
    // those of the hastati.
    Unit principes = hastati;
    principes.fileName = "roman_principes_new.morvex";
    principes.stringTag = StringTag::Wide;
    principes.title = "Принципы";
    principes.unitAuthor = "Marcus_Tullius";
    principes.packAuthor = "Легат Валерий";
    principes.version = "1.0";
    principes.comment =
        "Опытные бойцы второй линии в кольчугах. Шлем с чёрным плюмажем. Подходят для ранних и средних римских "
        "армий.";
    principes.type = "roman principes_new";
    principes.dictionary = "roman_principes_new";
    principes.stats[1] = Field("stat_pri", "9, 2, pilum, 35, 2, thrown, piercing, spear, 25 ,1");
    principes.stats[3] = Field("stat_sec", "9, 3, no, 0, 0, melee, blade, piercing, sword, 25 ,1");
    principes.stats[5] = Field("stat_pri_armour", "7, 5, 5, metal");
    principes.stats[9] = Field("stat_mental", "11, disciplined, trained");
    principes.stats[13] = Field("stat_cost", "1, 470, 170, 70, 80, 470");
    principes.name = "Принципы";
    principes.description =
        "Принципы — зрелые, хорошо вооружённые воины второй линии легиона. Они вступают в бой, когда гастаты "
        "измотали врага, и редко отступают.";
    principes.shortDescription = "Вторая линия легиона: опыт, кольчуга и пилум.";
    principes.factions = {"romans_julii", "romans_brutii"};
    principes.figure = {Helmet::Montefortino, Crest::Plume,  0x1E1A1A, Armour::Mail,
                        Shield::Scutum,       Weapon::Pilum, false,    false};
    units.push_back(principes);

    Unit triarii = hastati;
    triarii.fileName = "roman_triarii_new.morvex";
    triarii.stringTag = StringTag::Auto;
    triarii.title = "Триарии";
    triarii.sourceMod = "Res Publica Mod 2.1";
    triarii.unitAuthor = "Квинт";
    triarii.packAuthor = "Квинт";
    triarii.version = "0.9b";
    triarii.comment = "Ветераны третьей линии с длинными копьями. Бета-версия: спрайты пока от старой модели.";
    triarii.type = "roman triarii_new";
    triarii.dictionary = "roman_triarii_new";
    // The spear replaces both pilum and sword, so the skeleton, the formation and stats 1 to 3
    // change together; the secondary weapon becomes an entry of "no" values.
    triarii.skeleton = "fs_spearman";
    triarii.attributes = "sea_faring, hide_forest, can_sap, hardy";
    triarii.formation = "1, 1, 2, 2, 4, square, phalanx";
    triarii.stats[1] = Field("stat_pri", "9, 4, no, 0, 0, melee, simple, piercing, spear, 25 ,1");
    triarii.stats[2] = Field("stat_pri_attr", "spear, long_pike");
    triarii.stats[3] = Field("stat_sec", "0, 0, no, 0, 0, no, no, no, none, 25 ,1");
    triarii.stats[5] = Field("stat_pri_armour", "7, 5, 5, metal");
    triarii.stats[9] = Field("stat_mental", "12, disciplined, highly_trained");
    triarii.stats[13] = Field("stat_cost", "1, 520, 180, 80, 90, 520");
    triarii.name = "Триарии";
    triarii.description =
        "Триарии — самые опытные воины легиона. Они стоят в третьей линии, держат строй с длинными копьями и "
        "вступают в бой лишь в решающий момент.";
    triarii.shortDescription = "Ветераны третьей линии с длинными копьями.";
    triarii.factions = {"romans_julii", "romans_scipii"};
    triarii.figure = {Helmet::Montefortino, Crest::Feathers, 0xE8E2D0, Armour::Mail,
                      Shield::Scutum,       Weapon::Spear,   true,     false};
    units.push_back(triarii);

    Unit guard = hastati;
    guard.fileName = "roman_praetorian_guard.morvex";
    // The one sample with this format tag; the others keep the default of Unit. Together the
    // samples use the string tags Utf8, Wide, Auto and Long.
    guard.formatTag = "MorvexPAKx0.2";
    guard.stringTag = StringTag::Long;
    guard.title = "Преторианская гвардия";
    guard.sourceMod = "Imperium Aeternum 0.8";
    guard.unitAuthor = "Centurio";
    guard.packAuthor = "Легат Валерий";
    guard.version = "2.0";
    guard.comment =
        "Личная охрана полководца в сегментной лорике и имперском шлеме с красным плюмажем. Упаковано новой "
        "версией упаковщика.";
    guard.type = "roman praetorian_guard";
    guard.dictionary = "roman_praetorian_guard";
    guard.unitClass = "heavy";
    guard.voice = "Heavy_2";
    guard.soldier = "40, 0, 1.1";
    guard.attributes = "sea_faring, hide_forest, can_sap, hardy, very_hardy";
    guard.stats[1] = Field("stat_pri", "13, 3, pilum, 35, 2, thrown, piercing, spear, 25 ,1");
    guard.stats[3] = Field("stat_sec", "13, 4, no, 0, 0, melee, blade, piercing, sword, 25 ,1");
    guard.stats[5] = Field("stat_pri_armour", "12, 7, 7, metal");
    guard.stats[9] = Field("stat_mental", "15, disciplined, highly_trained");
    guard.stats[13] = Field("stat_cost", "1, 1200, 250, 110, 120, 1200");
    guard.name = "Преторианская гвардия";
    guard.description =
        "Преторианцы — отборные солдаты, охраняющие полководца и Рим. Лучшие доспехи, лучшее жалованье и "
        "железная дисциплина делают их одной из сильнейших пехотных частей.";
    guard.shortDescription = "Отборная гвардия полководца.";
    guard.factions = {"romans_senate", "romans_julii"};
    guard.figure = {Helmet::Imperial, Crest::Plume,  0xC8231C, Armour::Segmentata,
                    Shield::Scutum,   Weapon::Pilum, false,    false};
    units.push_back(guard);

    // Starts from an empty Unit, so nothing Roman carries over and every field without a default
    // has to be set here.
    Unit phalanx;
    phalanx.fileName = "greek_phalangites.morvex";
    phalanx.stringTag = StringTag::Utf8;
    phalanx.title = "Фалангиты";
    phalanx.sourceMod = "Эллада: Восток";
    phalanx.unitAuthor = "Philippos";
    phalanx.packAuthor = "Андроник";
    phalanx.version = "1.1";
    phalanx.comment =
        "Македонская фаланга с сариссами, фракийскими шлемами и льняными панцирями. Щит маленький, на ремне через "
        "плечо.";
    phalanx.type = "greek phalangites_new";
    phalanx.dictionary = "greek_phalangites_new";
    phalanx.category = "infantry";
    phalanx.unitClass = "spearmen";
    phalanx.voice = "Heavy_1";
    phalanx.soldier = "40, 0, 1";
    phalanx.skeleton = "fs_spearman";
    phalanx.officers = {"greek_officer", "greek_standard"};
    phalanx.attributes = "sea_faring, hide_forest";
    phalanx.formation = "1, 0.9, 2, 2, 6, square, phalanx";
    phalanx.stats = {
        Field("stat_health", "1, 0"),
        Field("stat_pri", "8, 5, no, 0, 0, melee, simple, piercing, spear, 25 ,1"),
        Field("stat_pri_attr", "spear, long_pike, spear_bonus_12"),
        Field("stat_sec", "6, 2, no, 0, 0, melee, simple, piercing, sword, 25 ,1"),
        Field("stat_sec_attr", "no"),
        Field("stat_pri_armour", "6, 3, 4, metal"),
        Field("stat_sec_armour", "0, 1, flesh"),
        Field("stat_heat", "3"),
        Field("stat_ground", "0, -2, 0, 0"),
        Field("stat_mental", "9, disciplined, highly_trained"),
        Field("stat_charge_dist", "30"),
        Field("stat_fire_delay", "0"),
        Field("stat_food", "60, 300"),
        Field("stat_cost", "1, 510, 170, 70, 80, 510"),
    };
    phalanx.indivRange = "40";
    phalanx.sprite = "60.0";
    phalanx.tri = "400, 0.5f, 0.5f, 0.5f";
    phalanx.name = "Фалангиты";
    phalanx.description =
        "Фалангиты сражаются плотным строем и держат перед собой лес сарисс длиной в шесть метров. Спереди "
        "фаланга почти неуязвима, но её фланги и тыл нужно прикрывать.";
    phalanx.shortDescription = "Плотный строй и длинные сариссы.";
    // Covers both kinds of faction name: "greek_cities" shortens to "cities" in the texture path,
    // while the other two stay whole.
    phalanx.factions = {"macedon", "seleucid", "greek_cities"};
    phalanx.figure = {Helmet::Thracian, Crest::Ridge, 0xF0ECE0, Armour::Linothorax,
                      Shield::Pelte,    Weapon::Pike, true,     true};
    units.push_back(phalanx);

    Unit archers = phalanx;
    archers.fileName = "greek_cretan_archers.morvex";
    archers.stringTag = StringTag::Wide;
    archers.title = "Лучники Крита";
    archers.unitAuthor = "Philippos";
    archers.packAuthor = "Андроник";
    archers.version = "1.0";
    archers.comment = "Наёмные стрелки с Крита: войлочная шапка, колчан за спиной и тугой составной лук.";
    archers.type = "greek cretan_archers_new";
    archers.dictionary = "greek_cretan_archers_new";
    archers.category = "infantry";
    archers.unitClass = "missile";
    archers.voice = "Light_1";
    archers.soldier = "40, 0, 0.9";
    archers.skeleton = "fs_archer";
    archers.attributes = "sea_faring, hide_forest, mercenary_unit";
    archers.formation = "1.2, 1.2, 2.4, 2.4, 4, square";
    // Replaces the whole list instead of single positions, as most of the lines differ from the
    // phalanx. The officers, source mod, range, sprite and triangle values still come from it.
    archers.stats = {
        Field("stat_health", "1, 0"),
        Field("stat_pri", "9, 3, arrow, 160, 30, missile, simple, piercing, none, 25 ,1"),
        Field("stat_pri_attr", "no"),
        Field("stat_sec", "5, 2, no, 0, 0, melee, simple, piercing, knife, 25 ,1"),
        Field("stat_sec_attr", "no"),
        Field("stat_pri_armour", "2, 4, 0, flesh"),
        Field("stat_sec_armour", "0, 1, flesh"),
        Field("stat_heat", "1"),
        Field("stat_ground", "2, 0, 0, 0"),
        Field("stat_mental", "7, normal, trained"),
        Field("stat_charge_dist", "30"),
        Field("stat_fire_delay", "0"),
        Field("stat_food", "60, 300"),
        Field("stat_cost", "1, 480, 160, 60, 70, 480"),
    };
    archers.name = "Лучники Крита";
    archers.description =
        "Критские лучники славятся меткостью по всему Средиземноморью. Их составные луки бьют дальше обычных, "
        "а сами стрелки охотно служат любому, кто платит.";
    archers.shortDescription = "Меткие наёмные лучники с Крита.";
    archers.factions = {"greek_cities", "macedon"};
    archers.figure = {Helmet::Pilos, Crest::None, 0, Armour::Tunic, Shield::None, Weapon::Bow, false, true};
    units.push_back(archers);

    return units;
}

}  // namespace

// Each call builds all six packages again and hands them to the caller by value, so changing one
// affects no later call.
std::vector<SamplePackage> SamplePackages(CardArt art) {
    std::vector<SamplePackage> packages;
    for (const Unit& unit : Units()) packages.push_back({unit.fileName, ContentOf(unit, art)});
    return packages;
}

}  // namespace morvex::sample
