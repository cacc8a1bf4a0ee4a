#pragma once
// The lines an install added to a name file, taken out of the file's text again by their place: the text is looked
// through by the offsets of its lines, never split into a string for each of its tens of thousands of lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

// text without the run of whole lines equal to lines that starts last at or before line where (counted from 0, as
// TextBlockLines counts them), joined again with CR LF; whether it ends with a line break stays as it was. Nothing when
// the text has no such run. text has only CR LF line breaks (NormalizeLineBreaks).
std::optional<std::u16string> WithoutLines(std::u16string_view text, const std::vector<std::u16string>& lines,
                                           std::uint64_t where);

}  // namespace morvex
