#include "platform/TextBlock.h"

#include <utility>

namespace morvex {

namespace {

template <typename CharT>
constexpr CharT kCr = static_cast<CharT>('\r');
template <typename CharT>
constexpr CharT kLf = static_cast<CharT>('\n');
// The closing zero is needed: the conversion to a view in LineBreak measures the length by it and
// gets 2.
template <typename CharT>
constexpr CharT kLineBreak[] = {kCr<CharT>, kLf<CharT>, CharT{}};

template <typename CharT>
constexpr std::basic_string_view<CharT> LineBreak() {
    return kLineBreak<CharT>;
}

// Where each line starts, with the start of the empty last line left out. The line at i ends where the next
// starts minus the line break, or at the end of the text.
template <typename CharT>
std::vector<std::size_t> LineStarts(std::basic_string_view<CharT> text) {
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    // A start equal to the size is not recorded: "a\r\nb\r\n" gives 0 and 3 but not 6, and an
    // empty text gives no lines.
    while (start < text.size()) {
        starts.push_back(start);
        const std::size_t found = text.find(LineBreak<CharT>(), start);
        if (found == std::basic_string_view<CharT>::npos) break;
        start = found + LineBreak<CharT>().size();
    }
    return starts;
}

// Makes the same search as LineStarts, so a last line without a break runs to the end of the text.
template <typename CharT>
std::size_t LineEnd(std::basic_string_view<CharT> text, std::size_t start) {
    const std::size_t found = text.find(LineBreak<CharT>(), start);
    return found == std::basic_string_view<CharT>::npos ? text.size() : found;
}

// Whether every CR is followed by an LF and every LF follows a CR: each character is compared with the next without
// a branch, as most texts are so and a name file runs to megabytes; the one pass vectorizes.
template <typename CharT>
bool HasOnlyCrLf(std::basic_string_view<CharT> text) {
    if (text.empty()) return true;
    if (text.front() == kLf<CharT> || text.back() == kCr<CharT>) return false;
    const CharT* const chars = text.data();
    unsigned strays = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        strays |= static_cast<unsigned>(chars[i] == kCr<CharT>) ^ static_cast<unsigned>(chars[i + 1] == kLf<CharT>);
    }
    return strays == 0;
}

template <typename CharT>
std::basic_string<CharT> Normalized(std::basic_string_view<CharT> text) {
    if (HasOnlyCrLf(text)) return std::basic_string<CharT>(text);
    std::basic_string<CharT> result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t found = i;
        while (found < text.size() && text[found] != kCr<CharT> && text[found] != kLf<CharT>) ++found;
        result.append(text.substr(i, found - i));
        i = found;
        // The text ended without a break, and none is added.
        if (i == text.size()) break;
        // Steps onto the LF of a pair so that the pair yields one break; "\r\r\n" yields two, one
        // for the lone CR and one for the pair.
        if (text[i] == kCr<CharT> && i + 1 < text.size() && text[i + 1] == kLf<CharT>) ++i;
        result += LineBreak<CharT>();
        ++i;
    }
    return result;
}

template <typename CharT>
std::vector<std::basic_string<CharT>> LinesOf(std::basic_string_view<CharT> text) {
    std::vector<std::basic_string<CharT>> lines;
    for (const std::size_t start : LineStarts(text)) {
        lines.emplace_back(text.substr(start, LineEnd(text, start) - start));
    }
    return lines;
}

}  // namespace

std::string NormalizeLineBreaks(std::string_view text) {
    return Normalized(text);
}
std::u16string NormalizeLineBreaks(std::u16string_view text) {
    return Normalized(text);
}
std::u16string NormalizeLineBreaks(std::u16string&& text) {
    if (HasOnlyCrLf(std::u16string_view(text))) return std::move(text);
    return Normalized(std::u16string_view(text));
}

bool HasOnlyCrLfLineBreaks(std::u16string_view text) {
    return HasOnlyCrLf(text);
}

std::vector<std::string> TextBlockLines(std::string_view text) {
    return LinesOf(text);
}
std::vector<std::u16string> TextBlockLines(std::u16string_view text) {
    return LinesOf(text);
}
std::vector<std::size_t> TextBlockLineStarts(std::u16string_view text) {
    return LineStarts(text);
}
std::size_t TextBlockLineEnd(std::u16string_view text, std::size_t start) {
    return LineEnd(text, start);
}

template <typename CharT>
void BasicTextBlock<CharT>::SetText(View text) {
    text_ = Normalized(text);
}

template <typename CharT>
void BasicTextBlock<CharT>::TakeText(String&& text) {
    if (HasOnlyCrLf(View(text))) {
        text_ = std::move(text);
    } else {
        text_ = Normalized(View(text));
    }
}

template <typename CharT>
void BasicTextBlock<CharT>::Add(View line) {
    // The text keeps its way of ending. Adding "a" and "b" to an empty text gives "a\r\nb\r\n",
    // while adding "b" to "a" gives "a\r\nb" with no break at the end.
    if (text_.empty() || View(text_).ends_with(LineBreak<CharT>())) {
        text_ += line;
        text_ += LineBreak<CharT>();
    } else {
        text_ += LineBreak<CharT>();
        text_ += line;
    }
}

template <typename CharT>
std::size_t BasicTextBlock<CharT>::Count() const {
    return LineStarts(View(text_)).size();
}

template <typename CharT>
typename BasicTextBlock<CharT>::String BasicTextBlock<CharT>::Line(std::size_t index) const {
    const std::vector<std::size_t> starts = LineStarts(View(text_));
    if (index >= starts.size()) return {};
    const std::size_t start = starts[index];
    return text_.substr(start, LineEnd(View(text_), start) - start);
}

template <typename CharT>
std::vector<typename BasicTextBlock<CharT>::String> BasicTextBlock<CharT>::Lines() const {
    return LinesOf(View(text_));
}

template <typename CharT>
void BasicTextBlock<CharT>::SetLine(std::size_t index, View line) {
    const std::vector<std::size_t> starts = LineStarts(View(text_));
    if (index >= starts.size()) return;
    const std::size_t start = starts[index];
    text_.replace(start, LineEnd(View(text_), start) - start, line);
}

// The member bodies are visible only here and the header declares both instantiations extern, so
// users of the two types link against these.
template class BasicTextBlock<char>;
template class BasicTextBlock<char16_t>;

}  // namespace morvex
