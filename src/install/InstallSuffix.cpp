#include "install/InstallSuffix.h"

#include "install/InstallTexts.h"
#include "mod/UnitEntry.h"
#include "platform/SysUtils.h"

namespace morvex {

namespace {

// The suffix goes right after the name the keyword's line carries, before any blanks and ";" comment after it.
void AppendToName(std::string& line, std::size_t position, const std::string& suffix) {
    const std::size_t start = position - 1;
    if (line.size() < start) return;
    std::size_t end = std::min(line.find(';', start), line.size());
    while (end > start && static_cast<unsigned char>(line[end - 1]) <= 32) --end;
    std::size_t begin = start;
    while (begin < end && static_cast<unsigned char>(line[begin]) <= 32) ++begin;
    if (begin == end) return;
    line.insert(end, suffix);
}

// "{roman_hastati_descr}..." keeps its tail: the key of the copy is "{roman_hastati_2_descr}".
void SuffixNameKey(std::string& line, const std::string& dictName, const std::string& suffix) {
    if (dictName.empty() || line.empty() || line.front() != '{') return;
    const std::size_t close = line.find('}');
    if (close == std::string::npos || close - 1 < dictName.size()) return;
    const std::string_view key = std::string_view(line).substr(1, close - 1);
    if (LowerCase(key.substr(0, dictName.size())) != LowerCase(dictName)) return;
    if (key.size() > dictName.size() && key[dictName.size()] != '_') return;
    line.insert(1 + dictName.size(), suffix);
}

bool IsSuffixCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

void ApplySuffix(InstallRequest& request, const std::string& suffix) {
    request.suffix = suffix;
    if (suffix.empty()) return;
    const std::string dictName = DictNameOf(request.unitEntryLines);
    for (std::string& line : request.unitEntryLines) {
        if (BeginsWithKeyword(line, "type")) AppendToName(line, kTypeNamePosition, suffix);
        if (BeginsWithKeyword(line, "dictionary")) AppendToName(line, kDictionaryNamePosition, suffix);
    }
    for (std::string& line : request.unitNameLines) SuffixNameKey(line, dictName, suffix);
    if (!request.modelName.empty()) request.modelName += suffix;
}

std::optional<std::string> RefusedSuffix(const std::string& suffix) {
    for (const char c : suffix) {
        if (!IsSuffixCharacter(c)) return InstallText(installtext::kSuffixRefused, suffix);
    }
    return std::nullopt;
}

}  // namespace morvex
