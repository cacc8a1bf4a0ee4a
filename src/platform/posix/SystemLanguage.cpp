#include "platform/SystemLanguage.h"

#include <cstdlib>

namespace morvex {

// The order the C library itself gives the variables for the language of messages.
std::string SystemLanguageName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace morvex
