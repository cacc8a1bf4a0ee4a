// Any unit entry and any unit list of the mod must take the install's preparation: the checks of the unit's type and
// names, the soldier lines made to name the model, the dictionary name, and the search of the mod's unit list for the
// same type. Never a crash or an unbounded allocation, and what the preparation promises holds.
//
// The input: the model name, LF, the entry's lines split at LF (a CR stays in its line, as a package may hold it);
// then, after the first zero byte, the bytes of the mod's unit list. No zero byte: the mod's unit list is empty.

#include <algorithm>
#include <filesystem>
#include <map>

#include "FuzzTargets.h"
#include "install/InstallChecks.h"
#include "install/UnitListStages.h"
#include "mod/UnitEntry.h"
#include "platform/Errors.h"

namespace morvex::fuzz {

namespace {

class PreparationSink : public InstallSink {
public:
    void RewriteUnitEntryLine(std::size_t index, const std::string& line) override { rewrites[index] = line; }

    std::map<std::size_t, std::string> rewrites;
};

std::vector<std::string> SplitAtLineFeeds(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

// A name taken from a line: no ";" in it, and no byte 0 to 32 at either end.
void CheckTakenName(std::string_view name) {
    if (name.find(';') != std::string_view::npos) FuzzFailure("a name taken from a line holds a \";\"");
    if (!name.empty() &&
        (static_cast<unsigned char>(name.front()) <= 32 || static_cast<unsigned char>(name.back()) <= 32)) {
        FuzzFailure("a name taken from a line is not trimmed");
    }
}

const std::string& ModFolder() {
    static const std::string folder = [] {
        const std::string mod = WorkFile("mod");
        std::filesystem::create_directories(std::filesystem::path(mod) / "data");
        return mod;
    }();
    return folder;
}

}  // namespace

void FuzzUnitList(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = bytes.find('\0');
    const std::string_view entry = bytes.substr(0, zero);
    const std::string_view unitList = zero == std::string_view::npos ? std::string_view() : bytes.substr(zero + 1);
    WriteWorkFile((std::filesystem::path(ModFolder()) / "data" / "export_descr_unit.txt").string(),
                  reinterpret_cast<const std::uint8_t*>(unitList.data()), unitList.size());

    std::vector<std::string> lines = SplitAtLineFeeds(entry);
    InstallRequest request;
    request.modFolder = ModFolder();
    request.modelName = lines.front();
    lines.erase(lines.begin());
    request.unitEntryLines = lines;
    for (const std::string& line : lines) {
        for (const std::size_t position :
             {std::size_t{0}, kTypeNamePosition, kDictionaryNamePosition, line.size(), line.size() + 1}) {
            CheckTakenName(ExtractDictName(line, position));
        }
    }

    PreparationSink sink;
    InstallRun run(request, sink);
    InstallCheckResults found;
    found.unitType = UnitTypeOf(request.unitEntryLines);
    found.dictName = DictNameOf(request.unitEntryLines);
    const std::optional<InstallRefusal> refused = CheckUnitAndNames(run, found);
    if (found.unitType.empty() != (refused && refused->outcome == InstallOutcome::NoUnitType)) {
        FuzzFailure("an entry without a type was not refused as one, or one with a type was");
    }
    if (refused && refused->why.empty()) FuzzFailure("a refusal without its reason");
    if (refused) return;

    PrepareUnitEntry(run);
    const std::vector<std::string>& prepared = run.request.unitEntryLines;
    if (prepared.size() != lines.size()) FuzzFailure("the preparation changed the number of entry lines");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool soldier = BeginsWithKeyword(lines[i], "soldier");
        const auto rewrite = sink.rewrites.find(i);
        if (soldier != (rewrite != sink.rewrites.end())) FuzzFailure("a soldier line was not shown rewritten");
        if (soldier &&
            (rewrite->second != prepared[i] || !prepared[i].starts_with("soldier    " + request.modelName))) {
            FuzzFailure("a soldier line does not name the model");
        }
        if (!soldier && prepared[i] != lines[i]) FuzzFailure("a line other than a soldier line changed");
    }
    // The checks took the type and the dictionary name before the soldier lines were rewritten.
    if (UnitTypeOf(prepared) != found.unitType) FuzzFailure("the prepared entry has another type");
    if (run.dictName != found.dictName) FuzzFailure("the prepared entry has another dictionary name");

    try {
        if (const std::optional<InstallRefusal> inMod = CheckNotInMod(run, found.unitType)) {
            if (inMod->why.find(found.unitType) == std::string::npos) {
                FuzzFailure("a unit found in the mod without the box that names its type");
            }
        }
    } catch (const Exception&) {
        FuzzFailure("the mod's unit list could not be read");
    }
}

}  // namespace morvex::fuzz
