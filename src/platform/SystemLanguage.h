#pragma once
// The language the user's system speaks to them, as the system names it ("ru_RU.UTF-8", "en-US", "C"), or empty.

#include <string>

namespace morvex {

std::string SystemLanguageName();

}  // namespace morvex
