#include "platform/FileMask.h"

#include "platform/CodePage.h"
#include "platform/FileNameCase.h"

namespace morvex {

bool MatchesFileMask(const std::string& name, const std::string& mask) {
    const std::u16string text = Utf8ToUtf16(name);
    const std::u16string pattern = Utf8ToUtf16(mask);
    const auto same = [](char16_t a, char16_t b) { return FoldFileNameCase(a) == FoldFileNameCase(b); };
    // Greedy matching that returns to the last "*" on a mismatch: linear in practice, never recursive.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starAt = std::u16string::npos;
    std::size_t textAtStar = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            textAtStar = t;
        } else if (p < pattern.size() && (pattern[p] == u'?' || same(pattern[p], text[t]))) {
            ++p;
            ++t;
        } else if (starAt != std::u16string::npos) {
            p = starAt + 1;
            t = ++textAtStar;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace morvex
