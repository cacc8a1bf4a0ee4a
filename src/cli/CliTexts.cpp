#include "cli/CliTexts.h"

#include "platform/Translation.h"

namespace morvex::cli {

std::string CliText(const char* utf8, std::initializer_list<std::string> values) {
    return Translate(utf8, values);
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
