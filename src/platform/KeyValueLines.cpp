#include "platform/KeyValueLines.h"

namespace morvex {

bool FitsOnALine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string KeyValueLine(std::string_view key, std::string_view value) {
    std::string line(key);
    if (!value.empty()) {
        line += ' ';
        line += value;
    }
    return line + "\r\n";
}

std::optional<std::string_view> ValueOfKey(std::string_view line, std::string_view key) {
    if (line == key) return std::string_view();
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ') return std::nullopt;
    return line.substr(key.size() + 1);
}

std::optional<std::string_view> KeyValueLineReader::Next() {
    ++lineNumber_;
    fault_ = Fault::None;
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) {
        fault_ = Fault::Cut;
        return std::nullopt;
    }
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!FitsOnALine(line)) {
        fault_ = Fault::NotALine;
        return std::nullopt;
    }
    return line;
}

}  // namespace morvex
