#pragma once
// Where a unit's files live in a mod: the install writes them there and the pack gathers them from there.

#include <string>

namespace morvex {

// The names of the unit's files, without their folders: the model, a faction's texture, and the card and info image
// in each faction's folder.
std::string ModelFileName(const std::string& model);
std::string TextureName(const std::string& model, const std::string& faction);
std::string CardName(const std::string& dictName);
std::string InfoName(const std::string& dictName);
// A faction's folders of cards and of info images in the mod, relative to its folder.
std::string CardFolder(const std::string& faction);
std::string InfoFolder(const std::string& faction);
// The places of a faction's card and info image in the mod, relative to its folder.
std::string CardPlace(const std::string& faction, const std::string& dictName);
std::string InfoPlace(const std::string& faction, const std::string& dictName);

}  // namespace morvex
