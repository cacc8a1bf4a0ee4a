#include "cli/UsageErrorText.h"

#include "cli/CliTexts.h"

namespace morvex::cli {

namespace {

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// The forms are CLI11's: "A subcommand is required", "NAME is required", "The following argument(s) was/were not
// expected: ...", "--a excludes --b".
std::string UsageErrorText(const std::string& message) {
    if (message == "A subcommand is required") return CliText(clitext::kCommandRequired);
    const std::string required = " is required";
    if (EndsWith(message, required) && message.find(' ') == message.size() - required.size())
        return CliText(clitext::kArgumentRequired, {message.substr(0, message.size() - required.size())});
    for (const auto& [start, text] :
         {std::pair{"The following argument was not expected: ", clitext::kUnexpectedArgument},
          std::pair{"The following arguments were not expected: ", clitext::kUnexpectedArguments}}) {
        if (StartsWith(message, start)) return CliText(text, {message.substr(std::string(start).size())});
    }
    const std::string excludes = " excludes ";
    const std::size_t at = message.find(excludes);
    if (StartsWith(message, "--") && at != std::string::npos && message.find(' ') == at &&
        message.find(' ', at + excludes.size()) == std::string::npos)
        return CliText(clitext::kExcludes, {message.substr(0, at), message.substr(at + excludes.size())});
    return message;
}

}  // namespace morvex::cli
