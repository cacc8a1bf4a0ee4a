#include "mod/UnitFilePlaces.h"

namespace morvex {

std::string ModelFileName(const std::string& model) {
    return model + ".CAS";
}
std::string TextureName(const std::string& model, const std::string& faction) {
    return "TEX_" + model + "_" + faction + ".TGA.DDS";
}
std::string CardName(const std::string& dictName) {
    return "#" + dictName + ".TGA";
}
std::string InfoName(const std::string& dictName) {
    return dictName + "_INFO.TGA";
}
std::string CardFolder(const std::string& faction) {
    return "data\\UI\\units\\" + faction;
}
std::string InfoFolder(const std::string& faction) {
    return "data\\UI\\unit_info\\" + faction;
}
std::string CardPlace(const std::string& faction, const std::string& dictName) {
    return CardFolder(faction) + "\\" + CardName(dictName);
}
std::string InfoPlace(const std::string& faction, const std::string& dictName) {
    return InfoFolder(faction) + "\\" + InfoName(dictName);
}

}  // namespace morvex
