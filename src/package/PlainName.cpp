/*
 * Compares the dots with the whole name only, so "a..b" passes, as does an empty name.
 */
#include "package/PlainName.h"

namespace morvex {

bool IsPlainName(std::string_view name) {
    if (name == "." || name == "..") return false;
    return name.find_first_of("\\/:") == std::string_view::npos;
}

}  // namespace morvex
