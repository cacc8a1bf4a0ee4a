#include "install/InstallTexts.h"

#include "platform/CodePage.h"

namespace morvex {

std::string ModTitle(const std::string& modName, const std::string& modFolder) {
    if (modName.empty()) return modFolder;
    return "\"" + modName + "\" (" + modFolder + ")";
}

std::string FixedText(const char* utf8) {
    return std::string(utf8);
}

std::string InstallText(const char* utf8) {
    return Translate(utf8);
}

std::string InstallText(const char* utf8, const std::string& name) {
    return InstallText(utf8, {name});
}

std::string InstallText(const char* utf8, std::initializer_list<std::string> names) {
    return Translate(utf8, names);
}

}  // namespace morvex
