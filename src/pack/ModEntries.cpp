#include "pack/ModEntries.h"

#include "mod/UnitEntry.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

namespace morvex {

namespace {

bool IsBlank(char c) {
    // The cast keeps letters above 127 in 8-bit text from turning negative where char is signed
    // and so counting as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

bool HeadsNextEntry(std::string_view line) {
    const std::string trimmed = Trim(line);
    return trimmed.empty() || trimmed.front() == ';';
}

// The first word of the line and the blanks after it, skipped; then the text up to a ";" comment.
std::pair<std::size_t, std::size_t> ValueOf(std::string_view line) {
    std::size_t begin = 0;
    while (begin < line.size() && !IsBlank(line[begin])) ++begin;
    const std::size_t end = std::min(line.find(';', begin), line.size());
    return {begin, end};
}

// The trimmed part of line between begin and end.
LinePath TrimmedSpan(std::string_view line, std::size_t begin, std::size_t end) {
    while (begin < end && IsBlank(line[begin])) ++begin;
    while (end > begin && IsBlank(line[end - 1])) --end;
    return {begin, end - begin, {}};
}

// Empty lines and comment lines at an entry's end head the next one.
void DropTheNextEntrysHead(std::vector<std::string>& entry) {
    while (entry.size() > 1 && HeadsNextEntry(entry.back())) entry.pop_back();
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && LowerCase(a) == LowerCase(b);
}

bool SameName(std::u16string_view a, std::u16string_view b) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<std::vector<std::string>> EntryNamed(const std::vector<std::string>& lines, std::string_view name) {
    EntryFinder finder{std::string(name)};
    for (const std::string& line : lines) finder.Take(line);
    return finder.Entry();
}

void EntryFinder::Take(std::string line) {
    if (BeginsWithKeyword(line, "type")) {
        EndCollecting();
        const std::string named = ExtractDictName(line, kTypeNamePosition);
        // The first exact entry is kept. A second type line in the same spelling takes the
        // other-case slot if that is free, which changes nothing, because Entry prefers exact_.
        if (!exact_ && named == name_) {
            match_ = Match::Exact;
        } else if (!otherCase_ && SameName(named, name_)) {
            match_ = Match::OtherCase;
        }
    }
    if (match_ != Match::None) collecting_.push_back(std::move(line));
}

void EntryFinder::EndCollecting() {
    if (match_ == Match::None) return;
    // collecting_ holds at least its type line here, because Take adds that line as soon as it
    // sets match_; a found entry's front() is therefore its type line.
    DropTheNextEntrysHead(collecting_);
    (match_ == Match::Exact ? exact_ : otherCase_) = std::move(collecting_);
    collecting_.clear();
    match_ = Match::None;
}

std::optional<std::vector<std::string>> EntryFinder::Entry() {
    // An entry that runs to the end of the lines has no following type line to close it.
    EndCollecting();
    return exact_ ? exact_ : otherCase_;
}

std::string SoldierModelOf(const std::vector<std::string>& unitEntry) {
    for (const std::string& line : unitEntry) {
        if (!BeginsWithKeyword(line, "soldier")) continue;
        const std::string_view value = std::string_view(line).substr(std::string_view("soldier").size());
        return Trim(value.substr(0, value.find(',')));
    }
    return {};
}

LinePath TexturePathIn(std::string_view line) {
    const auto [begin, end] = ValueOf(line);
    // Offsets stay those of the whole line: "texture england, a\b ;x" has its value from 7 to 21
    // and its comma at 15, which gives the path at 17, length 3.
    const std::size_t comma = line.substr(0, end).find(',', begin);
    if (comma == std::string_view::npos) return TrimmedSpan(line, begin, end);
    LinePath path = TrimmedSpan(line, comma + 1, end);
    const LinePath faction = TrimmedSpan(line, begin, comma);
    path.faction = std::string(line.substr(faction.begin, faction.length));
    return path;
}

LinePath ModelPathIn(std::string_view line) {
    const auto [begin, end] = ValueOf(line);
    std::size_t comma = line.substr(0, end).rfind(',');
    // A comma inside the first word lies before begin and ends no path, so it counts as none.
    if (comma == std::string_view::npos || comma < begin) comma = end;
    return TrimmedSpan(line, begin, comma);
}

std::optional<std::string> ModRelativePath(std::string_view path) {
    if (path.empty() || IsPathDelimiter(path.front()) || path.find(':') != std::string_view::npos) return std::nullopt;
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        std::size_t to = from;
        while (to < path.size() && !IsPathDelimiter(path[to])) ++to;
        parts.push_back(path.substr(from, to - from));
        if (to == path.size()) break;
        from = to + 1;
    }
    for (std::string_view part : parts) {
        // Only a whole ".." part is refused; a name such as "a..b" passes.
        if (part == "..") return std::nullopt;
    }
    // The switch-mod folder's path is taken from the game's folder, where the mod's own folder holds "data".
    const bool switched = parts.size() > 2 && !SameName(parts[0], "data") && SameName(parts[1], "data");
    return std::string(switched ? path.substr(parts[0].size() + 1) : path);
}

}  // namespace morvex
