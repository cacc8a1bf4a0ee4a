#include "cli/CliTexts.h"

#include "platform/Translation.h"

namespace morvex::cli {

namespace {

// A value is put in whole: a %s it holds itself stays as it is.
std::string WithValues(std::string text, std::initializer_list<std::string> values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

}  // namespace

std::string CliText(const char* utf8, std::initializer_list<std::string> values) {
    return WithValues(Translate(utf8), values);
}

std::string RecordStateText(RecordState state) {
    switch (state) {
        case RecordState::Installed:
            return CliText(clitext::kStateInstalled);
        case RecordState::Uninstalled:
            return CliText(clitext::kStateUninstalled);
        case RecordState::PutBack:
            break;
    }
    return CliText(clitext::kStatePutBack);
}

}  // namespace morvex::cli
