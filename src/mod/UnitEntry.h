#pragma once
// Reading the unit list entry's lines: the keyword test, the names a line carries after its keyword, and the
// soldier line that must name the package's model.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

// The line's first characters equal keyword once the ASCII letters among them are lower-cased; keywords are lower
// case. "Type x" and "typeface" begin with "type"; "  type x" does not.
bool BeginsWithKeyword(std::string_view line, std::string_view keyword);

// The text from the 1-based position up to the first ";" after it, without leading and trailing bytes 0 to 32; ""
// when text is shorter than position. Called just after a keyword: 5 on "type" lines, 11 on "dictionary" lines.
std::string ExtractDictName(std::string_view text, std::size_t position);
inline constexpr std::size_t kTypeNamePosition = 5;
inline constexpr std::size_t kDictionaryNamePosition = 11;

// The unit's type: the name on the last "type" line, even when it is empty. "" when there is no such line.
std::string UnitTypeOf(const std::vector<std::string>& lines);
// The unit's dictionary name: the name on the last "dictionary" line; "" when there is none.
std::string DictNameOf(const std::vector<std::string>& lines);

// A soldier line with its first field made the model name: "soldier", four spaces, the model name, then everything
// from the line's first "," on (nothing when it has none).
std::string RewrittenSoldierLine(std::string_view line, std::string_view modelName);

}  // namespace morvex
