#include "mod/UnitEntry.h"

#include "platform/SysUtils.h"

namespace morvex {

namespace {

std::string LastNamed(const std::vector<std::string>& lines, std::string_view keyword, std::size_t position) {
    std::string name;
    for (const std::string& line : lines) {
        if (BeginsWithKeyword(line, keyword)) name = ExtractDictName(line, position);
    }
    return name;
}

}  // namespace

bool BeginsWithKeyword(std::string_view line, std::string_view keyword) {
    // Letter case aside as LowerCase puts it aside (ASCII only), without making the lower-case copy.
    if (line.size() < keyword.size()) return false;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
        if (c != keyword[i]) return false;
    }
    return true;
}

std::string ExtractDictName(std::string_view text, std::size_t position) {
    if (position == 0) position = 1;
    if (text.size() < position) return {};
    std::string_view taken = text.substr(position - 1);
    taken = taken.substr(0, taken.find(';'));
    return Trim(taken);
}

std::string UnitTypeOf(const std::vector<std::string>& lines) {
    return LastNamed(lines, "type", kTypeNamePosition);
}

std::string DictNameOf(const std::vector<std::string>& lines) {
    return LastNamed(lines, "dictionary", kDictionaryNamePosition);
}

std::string RewrittenSoldierLine(std::string_view line, std::string_view modelName) {
    std::string rewritten = "soldier    ";
    rewritten += modelName;
    const std::size_t comma = line.find(',');
    if (comma != std::string_view::npos) rewritten += line.substr(comma);
    return rewritten;
}

}  // namespace morvex
