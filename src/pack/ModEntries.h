#pragma once
// Reading a unit back out of a mod's text files: its entry in the unit list or the model file, the fields of a model
// entry's texture and model lines, and the paths in them as the mod's files are found under its folder.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

// Names compared as the game compares them: the ASCII letters without their case.
bool SameName(std::string_view a, std::string_view b);
bool SameName(std::u16string_view a, std::u16string_view b);

// The entry whose "type" line names name (an exact match before one in other letter case): from that line to the line
// before the next "type" line, or to the end. Empty lines and comment lines at its end are left out: they head the
// next entry, as the empty lines and the comment line an install writes before its entry do. Nothing when no type
// line names it.
std::optional<std::vector<std::string>> EntryNamed(const std::vector<std::string>& lines, std::string_view name);

// The same, taking a file's lines one at a time, so that only the entries of that name are kept.
class EntryFinder {
public:
    explicit EntryFinder(std::string name) : name_(std::move(name)) {}
    void Take(std::string line);
    // The exact match is whole: no later line can change the entry.
    bool Done() const { return exact_.has_value(); }
    std::optional<std::vector<std::string>> Entry();

private:
    void EndCollecting();

    std::string name_;
    std::optional<std::vector<std::string>> exact_;
    std::optional<std::vector<std::string>> otherCase_;
    std::vector<std::string> collecting_;
    enum class Match { None, Exact, OtherCase } match_ = Match::None;
};

// The model's name on a unit entry's first "soldier" line: its text up to the first ",", trimmed. "" when none.
std::string SoldierModelOf(const std::vector<std::string>& unitEntry);

// Where a file's path stands in a model entry line, and what else the line says.
struct LinePath {
    std::size_t begin = 0;  // of the path in the line
    std::size_t length = 0;
    std::string faction;  // a texture line's faction; "" when the line names none
};
// A texture line ("texture", faction, ",", path): the path after the first ",". A model line ("model_flexi",
// path, ",", distance): the path before the last ",". Both without the line's ";" comment and trimmed.
LinePath TexturePathIn(std::string_view line);
LinePath ModelPathIn(std::string_view line);

// A path of a model entry as it lies under the mod's folder: a path that begins with the switch-mod folder an install
// writes before "data" loses that folder ("EastWind\data\x" gives "data\x"); any other stays as it is. Nothing when
// the path could reach outside the mod's folder (a ".." folder, a drive, a leading delimiter).
std::optional<std::string> ModRelativePath(std::string_view path);

}  // namespace morvex
