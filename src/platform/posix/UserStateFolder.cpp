#include "platform/UserStateFolder.h"

#include <cstdlib>

namespace morvex {

// The home folder itself: it always exists, so nothing has to be made before the first word is left.
std::string UserStateFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::string(home) : std::string();
}

}  // namespace morvex
