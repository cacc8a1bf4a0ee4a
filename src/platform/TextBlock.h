#pragma once
// The text of a multi-line text box: one text whose lines are separated by CR LF. A CR or an LF that is not part of a
// CR LF pair belongs to its line. The text is kept exactly as it was built, so what the box held is what the install
// reads. The same rules hold for the 8-bit text blocks and for the UTF-16 name file's document, so they are written
// once for both kinds of character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

template <typename CharT>
class BasicTextBlock {
public:
    using String = std::basic_string<CharT>;
    using View = std::basic_string_view<CharT>;

    const String& Text() const { return text_; }
    // Every CR LF, lone CR and lone LF becomes CR LF first.
    void SetText(View text);
    // The same, keeping the string itself when its line breaks are all CR LF already (a name file of megabytes).
    void TakeText(String&& text);
    void Clear() { text_.clear(); }

    // Appends line as the new last line. A line that holds CR LF pairs adds one line per piece.
    void Add(View line);

    // The number of lines; an empty last line (a text ending in CR LF) is not counted.
    std::size_t Count() const;
    // The line at index; "" for an index past the last line.
    String Line(std::size_t index) const;
    std::vector<String> Lines() const;
    // Replaces the text of the line at index, keeping its line break; an index past the last line changes nothing.
    void SetLine(std::size_t index, View line);

private:
    String text_;
};

extern template class BasicTextBlock<char>;
extern template class BasicTextBlock<char16_t>;

using TextBlock = BasicTextBlock<char>;
using Utf16TextBlock = BasicTextBlock<char16_t>;

// The lines of an exact text-block text, as TextBlock::Lines gives them.
std::vector<std::string> TextBlockLines(std::string_view text);
std::vector<std::u16string> TextBlockLines(std::u16string_view text);
// The same lines by their places: where each starts, and where the one that starts at start ends (before its line
// break), for a caller that looks through a large text without a string for each line.
std::vector<std::size_t> TextBlockLineStarts(std::u16string_view text);
std::size_t TextBlockLineEnd(std::u16string_view text, std::size_t start);

// The text with every CR LF, lone CR and lone LF turned into CR LF.
std::string NormalizeLineBreaks(std::string_view text);
std::u16string NormalizeLineBreaks(std::u16string_view text);
// The same for a text of the caller's to give away: one that is CR LF already is handed back, not copied.
std::u16string NormalizeLineBreaks(std::u16string&& text);
// Whether every line break is CR LF already (no lone CR or LF): NormalizeLineBreaks gives such a text back as it is.
bool HasOnlyCrLfLineBreaks(std::u16string_view text);

}  // namespace morvex
