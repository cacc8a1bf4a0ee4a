#include "support/WriteFailureText.h"

#include "install/InstallTexts.h"

namespace morvex::test {

namespace {

// The text with markers in the places of the path and the cause, cut there: before, between and after them.
std::optional<NamedWriteFailure> Match(const std::string& line, const char* text, bool folder) {
    const std::string shape = InstallText(text, {"\x01", "\x02"});
    const std::size_t path = shape.find('\x01');
    const std::size_t cause = shape.find('\x02');
    const std::string before = shape.substr(0, path);
    const std::string between = shape.substr(path + 1, cause - path - 1);
    const std::string after = shape.substr(cause + 1);
    if (line.size() < before.size() + between.size() + after.size()) return std::nullopt;
    if (line.compare(0, before.size(), before) != 0) return std::nullopt;
    if (line.compare(line.size() - after.size(), after.size(), after) != 0) return std::nullopt;
    const std::string middle = line.substr(before.size(), line.size() - before.size() - after.size());
    // The cause has no " (" of its own; a path may.
    const std::size_t split = middle.rfind(between);
    if (split == std::string::npos) return std::nullopt;
    return NamedWriteFailure{middle.substr(0, split), middle.substr(split + between.size()), folder};
}

}  // namespace

std::optional<NamedWriteFailure> ReadWriteFailure(const std::string& message) {
    const std::string line = message.substr(0, message.find("\r\n"));
    if (auto file = Match(line, installtext::kFileNotWritten, false)) return file;
    return Match(line, installtext::kFolderWriteFailed, true);
}

}  // namespace morvex::test
