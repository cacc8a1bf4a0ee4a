#pragma once
// CLI11's own messages about a wrong command line, in the interface language.

#include <string>

namespace morvex::cli {

// The message CLI11 gave (UTF-8) as the interface language says it; a message of a kind not known here stays as
// CLI11 wrote it.
std::string UsageErrorText(const std::string& message);

}  // namespace morvex::cli
