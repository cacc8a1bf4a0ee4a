#include "platform/UserStateFolder.h"

#include <cstdlib>

namespace morvex {

// The local application data folder, which the system makes for every user and never cleans up on its own.
std::string UserStateFolder() {
    const char* local = std::getenv("LOCALAPPDATA");
    return local != nullptr ? std::string(local) : std::string();
}

}  // namespace morvex
