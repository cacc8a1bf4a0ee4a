#include "history/LinesTakenOut.h"

#include <algorithm>
#include <cstddef>

#include "platform/TextBlock.h"

namespace morvex {

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

}  // namespace

std::optional<std::u16string> WithoutLines(std::u16string_view text, const std::vector<std::u16string>& lines,
                                           std::uint64_t where) {
    const std::vector<std::size_t> starts = TextBlockLineStarts(text);
    const std::size_t count = starts.size();
    const std::size_t taken = lines.size();
    if (count < taken) return std::nullopt;
    const auto lineAt = [&](std::size_t k) {
        return text.substr(starts[k], TextBlockLineEnd(text, starts[k]) - starts[k]);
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
