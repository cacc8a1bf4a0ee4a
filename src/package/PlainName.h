#pragma once
// A name that becomes part of a file or folder name (a faction, the model, the dictionary) must not reach outside the
// folder it is put in.

#include <string_view>

namespace morvex {

// No "\", "/" or ":", and neither "." nor "..".
bool IsPlainName(std::string_view name);

}  // namespace morvex
