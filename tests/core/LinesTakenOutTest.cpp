// The lines an install added, taken out of a name file's text by their place: the same text as taking them out of the
// text's list of lines and joining the rest again, for every small text and place.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "history/LinesTakenOut.h"
#include "platform/TextBlock.h"

namespace morvex {
namespace {

using Lines = std::vector<std::u16string>;

// The lines split out, the last run equal to taken at or before where erased, the rest joined with CR LF and the
// text's last line break kept as it was.
std::optional<std::u16string> ByLines(const std::u16string& text, const Lines& taken, std::uint64_t where) {
    Lines lines = TextBlockLines(text);
    if (lines.size() < taken.size()) return std::nullopt;
    const std::size_t last = std::min<std::size_t>(std::min<std::uint64_t>(where, lines.size()),
                                                   lines.size() - taken.size());
    for (std::size_t k = last + 1; k-- > 0;) {
        if (!std::equal(taken.begin(), taken.end(), lines.begin() + static_cast<std::ptrdiff_t>(k))) continue;
        const bool endsWithBreak = text.empty() || text.ends_with(u"\r\n");
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k),
                    lines.begin() + static_cast<std::ptrdiff_t>(k + taken.size()));
        std::u16string left;
        for (std::size_t i = 0; i < lines.size(); ++i) left += (i == 0 ? u"" : u"\r\n") + lines[i];
        if (endsWithBreak && !lines.empty()) left += u"\r\n";
        return left;
    }
    return std::nullopt;
}

TEST(LinesTakenOutTest, TakesOutTheLastRunAtOrBeforeItsPlace) {
    const struct {
        const char* name;
        std::u16string text;
        Lines taken;
        std::uint64_t where;
        std::optional<std::u16string> left;
    } cases[] = {
        {"in the middle", u"a\r\nx\r\ny\r\nb\r\n", {u"x", u"y"}, 1, u"a\r\nb\r\n"},
        {"at the end", u"a\r\nx\r\n", {u"x"}, 1, u"a\r\n"},
        {"at the end of a text without a last break", u"a\r\nx", {u"x"}, 1, u"a"},
        {"the whole text", u"x\r\n", {u"x"}, 0, u""},
        {"the later of two runs up to its place", u"x\r\na\r\nx\r\nb\r\n", {u"x"}, 9, u"x\r\na\r\nb\r\n"},
        {"not one after its place", u"x\r\na\r\nx\r\nb\r\n", {u"x"}, 1, u"a\r\nx\r\nb\r\n"},
        {"only whole lines", u"ax\r\nb\r\n", {u"x"}, 0, std::nullopt},
        {"an empty line before the last break counts", u"a\r\n\r\n", {u""}, 1, u"a\r\n"},
        {"more lines than the text has", u"x\r\n", {u"x", u"y"}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithoutLines(c.text, c.taken, c.where), c.left);
        EXPECT_EQ(ByLines(c.text, c.taken, c.where), c.left) << "the table itself";
    }
}

TEST(LinesTakenOutTest, GivesWhatTheListOfLinesGivesForEverySmallText) {
    // Every text of up to five lines drawn from three, with and without a last line break, against every run of up
    // to two lines and every place.
    const Lines words = {u"", u"x", u"y"};
    std::vector<std::u16string> texts = {u""};
    std::vector<Lines> lineSets = {{}};
    for (int length = 1; length <= 5; ++length) {
        std::vector<Lines> longer;
        for (const Lines& set : lineSets) {
            if (static_cast<int>(set.size()) != length - 1) continue;
            for (const std::u16string& word : words) {
                Lines next = set;
                next.push_back(word);
                longer.push_back(next);
            }
        }
        lineSets.insert(lineSets.end(), longer.begin(), longer.end());
    }
    for (const Lines& set : lineSets) {
        std::u16string joined;
        for (std::size_t i = 0; i < set.size(); ++i) joined += (i == 0 ? u"" : u"\r\n") + set[i];
        texts.push_back(joined + u"\r\n");
        if (!set.empty() && !set.back().empty()) texts.push_back(joined);
    }
    std::vector<Lines> runs = {{}};
    for (const std::u16string& a : words) {
        runs.push_back({a});
        for (const std::u16string& b : words) runs.push_back({a, b});
    }
    for (const std::u16string& text : texts) {
        for (const Lines& run : runs) {
            for (std::uint64_t where = 0; where <= 6; ++where) {
                ASSERT_EQ(WithoutLines(text, run, where), ByLines(text, run, where))
                    << testing::PrintToString(std::string(text.begin(), text.end())) << " without "
                    << run.size() << " lines at " << where;
            }
        }
    }
}

}  // namespace
}  // namespace morvex
