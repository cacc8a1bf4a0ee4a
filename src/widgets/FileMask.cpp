/*
 * Matches a whole name against a mask, ignoring case, where "*" stands for any run of characters,
 * even none, and "?" for exactly one.
 */
#include "widgets/FileMask.h"

#include "widgets/AnsiText.h"

namespace morvex {

bool MatchesFileMask(const std::string& name, const std::string& mask) {
    const QString text = ToQString(name).toCaseFolded();
    const QString pattern = ToQString(mask).toCaseFolded();
    // Greedy matching that returns to the last "*" on a mismatch: linear in practice, never recursive.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype starAt = -1;
    qsizetype textAtStar = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            textAtStar = t;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starAt >= 0) {
            // The last "*" takes one more character and matching resumes after it: for "*.tga" and
            // "a.b.tga", the first dot fails at "b" and the second one matches.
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
