#pragma once
// Names of the unit that another of the mod's things has already: a model of the same name in the model file (the
// game does not start with two), or a unit whose dictionary name is the same (this unit's cards and names would
// replace that unit's). The install refuses both before it changes anything; the dry run shows them.

#include <optional>
#include <string>

#include "install/InstallRun.h"

namespace morvex {

enum class NameClashKind {
    ModelName,       // a "type" line of the model file names the unit's model (letter case aside)
    DictionaryName,  // a "dictionary" line of the unit list names the unit's dictionary name (letter case aside)
};

struct NameClash {
    NameClashKind kind;
    std::string text;  // the refusal's text: the name, the file, and the way out
};

// What the unit list's lines name: a unit of this type (a type line as the game reads it) and a unit of this dictionary
// name (letter case aside); an empty name is never named. One reading of the file answers the two checks that ask.
// Text-file failures ("File not found", ...).
struct UnitListNames {
    bool type = false;
    bool dictionary = false;
};
UnitListNames NamesInUnitList(const InstallRun& run, const std::string& unitType, const std::string& dictName);

// The first clash, the model file's before the unit list's; nothing when there is none or the file is missing (the
// install's other checks speak of that). dictionaryNamed, when given, is what NamesInUnitList found of the unit's
// dictionary name: the unit list is then not read again. Text-file failures ("File not found", ...).
std::optional<NameClash> FindNameClash(const InstallRun& run, std::optional<bool> dictionaryNamed = std::nullopt);

// How the user installs the unit as a copy of its own, in the words of the window or of the command line.
std::string SuffixWayOut(const InstallRequest& request);

}  // namespace morvex
