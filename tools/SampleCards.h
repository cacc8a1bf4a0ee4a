#pragma once
// The unit cards of the sample packages, drawn from a few simple shapes: a soldier with his helmet, armour, shield
// and weapon in front of a background in his faction's colour, inside a gold frame. Both cards are complete
// uncompressed 24-bit TGA files, as the packer stores them.

#include <cstdint>
#include <string>
#include <vector>

namespace morvex::sample {

enum class Helmet { Montefortino, Imperial, Thracian, Pilos };
enum class Crest { None, Feathers, Plume, Ridge };
enum class Armour { Tunic, Pectoral, Mail, Segmentata, Linothorax };
enum class Shield { None, Scutum, Aspis, Pelte };
enum class Weapon { Pilum, Spear, Pike, Bow };

struct Figure {
    Helmet helmet = Helmet::Montefortino;
    Crest crest = Crest::None;
    std::uint32_t crestColor = 0x202020;  // 0xRRGGBB
    Armour armour = Armour::Tunic;
    Shield shield = Shield::None;
    Weapon weapon = Weapon::Spear;
    bool greaves = false;
    bool beard = false;
};

// The large information card, 160 x 210 pixels: the whole soldier.
std::vector<std::uint8_t> InfoCardTGA(const Figure& figure, const std::string& faction);
// The small unit card, 48 x 64 pixels: head and shoulders.
std::vector<std::uint8_t> UnitCardTGA(const Figure& figure, const std::string& faction);

}  // namespace morvex::sample
