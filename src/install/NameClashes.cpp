#include "install/NameClashes.h"

#include "install/InstallTexts.h"
#include "mod/UnitEntry.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"

namespace morvex {

namespace {

// The game reads a keyword after any blanks, and the name after it up to a ";" comment.
std::optional<std::string> KeywordName(std::string_view line, std::string_view keyword) {
    std::size_t start = 0;
    while (start < line.size() && static_cast<unsigned char>(line[start]) <= ' ') ++start;
    const std::string_view rest = line.substr(start);
    if (!BeginsWithKeyword(rest, keyword)) return std::nullopt;
    if (rest.size() > keyword.size() && static_cast<unsigned char>(rest[keyword.size()]) > ' ') return std::nullopt;
    return ExtractDictName(rest, keyword.size() + 1);
}

// Some line of the file names name after keyword, letter case aside.
bool FileNames(const std::string& path, std::string_view keyword, const std::string& name) {
    if (name.empty() || !FileExists(path)) return false;
    const std::string wanted = LowerCase(name);
    TextFileReader file(path);
    std::string raw;
    while (!file.Eof()) {
        // The keyword is ASCII and every other character of the code page is more than one byte in UTF-8: a line as
        // the file holds it names something after the keyword exactly when its program text does, so only those
        // lines are converted.
        file.ReadRawLine(raw);
        if (!KeywordName(raw, keyword)) continue;
        const std::optional<std::string> named = KeywordName(Windows1251ToUtf8(raw), keyword);
        if (named && LowerCase(*named) == wanted) return true;
    }
    return false;
}

}  // namespace

UnitListNames NamesInUnitList(const InstallRun& run, const std::string& unitType, const std::string& dictName) {
    const std::string wantedDictName = LowerCase(dictName);
    UnitListNames names;
    TextFileReader unitList(run.ModFile(kUnitListFile));
    std::string raw;
    const auto answered = [&] { return (unitType.empty() || names.type) && (dictName.empty() || names.dictionary); };
    while (!unitList.Eof() && !answered()) {
        // The keywords are ASCII and every other character of the code page is more than one byte in UTF-8: a line as
        // the file holds it begins with a keyword, or names something after it, exactly when its program text does,
        // so only those lines are converted.
        unitList.ReadRawLine(raw);
        if (!unitType.empty() && !names.type && BeginsWithKeyword(raw, "type")) {
            names.type = ExtractDictName(Windows1251ToUtf8(raw), kTypeNamePosition) == unitType;
        } else if (!dictName.empty() && !names.dictionary && KeywordName(raw, "dictionary")) {
            const std::optional<std::string> named = KeywordName(Windows1251ToUtf8(raw), "dictionary");
            names.dictionary = named && LowerCase(*named) == wantedDictName;
        }
    }
    return names;
}

std::optional<NameClash> FindNameClash(const InstallRun& run, std::optional<bool> dictionaryNamed) {
    const InstallRequest& request = run.request;
    if (FileNames(run.ModFile(kModelFile), "type", request.modelName)) {
        return NameClash{NameClashKind::ModelName,
                         InstallText(installtext::kModelNameInMod, {request.modelName, SuffixWayOut(request)})};
    }
    const std::string dictName = DictNameOf(request.unitEntryLines);
    if (dictionaryNamed ? *dictionaryNamed : FileNames(run.ModFile(kUnitListFile), "dictionary", dictName)) {
        return NameClash{NameClashKind::DictionaryName,
                         InstallText(installtext::kDictionaryNameInMod, {dictName, SuffixWayOut(request)})};
    }
    return std::nullopt;
}

std::string SuffixWayOut(const InstallRequest& request) {
    return InstallText(request.fromCommandLine ? installtext::kSuffixWayOutCommandLine
                                               : installtext::kSuffixWayOutWindow);
}

}  // namespace morvex
