#pragma once
// The text of a multi-line text box: one 8-bit text whose lines are separated by CR LF. A CR or an LF that is not
// part of a CR LF pair belongs to its line. The text is kept exactly as it was built, so what the box held is what
// the install reads.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

class TextBlock {
public:
    const std::string& Text() const { return text_; }
    // Every CR LF, lone CR and lone LF becomes CR LF first.
    void SetText(std::string_view text);
    void Clear() { text_.clear(); }

    // Appends line as the new last line. A line that holds CR LF pairs adds one line per piece.
    void Add(std::string_view line);

    // The number of lines; an empty last line (a text ending in CR LF) is not counted.
    std::size_t Count() const;
    // The line at index; "" for an index past the last line.
    std::string Line(std::size_t index) const;
    std::vector<std::string> Lines() const;
    // Replaces the text of the line at index, keeping its line break; an index past the last line changes nothing.
    void SetLine(std::size_t index, std::string_view line);

private:
    std::string text_;
};

// The lines of an exact text-block text, as TextBlock::Lines gives them.
std::vector<std::string> TextBlockLines(std::string_view text);

// The text with every CR LF, lone CR and lone LF turned into CR LF.
std::string NormalizeLineBreaks(std::string_view text);

}  // namespace morvex
