#include "gui/app/LibraryTexts.h"

#include "install/InstallTexts.h"

namespace morvex {

std::string LibraryText(const char* utf8, std::initializer_list<std::string> names) {
    return InstallText(utf8, names);
}

}  // namespace morvex
