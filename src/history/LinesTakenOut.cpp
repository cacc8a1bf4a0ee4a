#include "history/LinesTakenOut.h"

#include <algorithm>
#include <cstddef>

namespace morvex {

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

// Where each line starts; the empty line after a last line break is no line.
std::vector<std::size_t> LineStarts(std::u16string_view text) {
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    while (start < text.size()) {
        starts.push_back(start);
        const std::size_t found = text.find(kLineBreak, start);
        if (found == std::u16string_view::npos) break;
        start = found + kLineBreak.size();
    }
    return starts;
}

}  // namespace

std::optional<std::u16string> WithoutLines(std::u16string_view text, const std::vector<std::u16string>& lines,
                                           std::uint64_t where) {
    const std::vector<std::size_t> starts = LineStarts(text);
    const std::size_t count = starts.size();
    const std::size_t taken = lines.size();
    if (count < taken) return std::nullopt;
    const auto lineAt = [&](std::size_t k) {
        const std::size_t end = k + 1 < count ? starts[k + 1] - kLineBreak.size() : text.size();
        std::u16string_view line = text.substr(starts[k], end - starts[k]);
        // The last line's break, when the text ends with one, is no part of it.
        if (k + 1 == count && line.ends_with(kLineBreak)) line.remove_suffix(kLineBreak.size());
        return line;
    };
    const std::size_t last = std::min<std::size_t>(static_cast<std::size_t>(std::min<std::uint64_t>(where, count)),
                                                   count - taken);
    for (std::size_t k = last + 1; k-- > 0;) {
        bool same = true;
        for (std::size_t j = 0; j < taken && same; ++j) same = lineAt(k + j) == lines[j];
        if (!same) continue;
        if (taken == 0) return std::u16string(text);
        // The lines go with the break after each. When they end the text, the line before them keeps its break only
        // if the text ended with one.
        const std::size_t from = starts[k];
        if (k + taken < count) {
            std::u16string left(text.substr(0, from));
            left += text.substr(starts[k + taken]);
            return left;
        }
        if (k == 0) return std::u16string();
        return std::u16string(text.substr(0, text.ends_with(kLineBreak) ? from : from - kLineBreak.size()));
    }
    return std::nullopt;
}

}  // namespace morvex
