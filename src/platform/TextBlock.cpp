#include "platform/TextBlock.h"

namespace morvex {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Where each line starts, with the start of the empty last line left out. The line at i ends where the next
// starts minus the line break, or at the end of the text.
std::vector<std::size_t> LineStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    while (start < text.size()) {
        starts.push_back(start);
        const std::size_t found = text.find(kLineBreak, start);
        if (found == std::string_view::npos) break;
        start = found + kLineBreak.size();
    }
    return starts;
}

std::size_t LineEnd(std::string_view text, std::size_t start) {
    const std::size_t found = text.find(kLineBreak, start);
    return found == std::string_view::npos ? text.size() : found;
}

}  // namespace

std::string NormalizeLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            result += kLineBreak;
        } else if (c == '\n') {
            result += kLineBreak;
        } else {
            result += c;
        }
    }
    return result;
}

std::vector<std::string> TextBlockLines(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::size_t start : LineStarts(text)) {
        lines.emplace_back(text.substr(start, LineEnd(text, start) - start));
    }
    return lines;
}

void TextBlock::SetText(std::string_view text) {
    text_ = NormalizeLineBreaks(text);
}

void TextBlock::Add(std::string_view line) {
    if (text_.empty() || text_.ends_with(kLineBreak)) {
        text_ += line;
        text_ += kLineBreak;
    } else {
        text_ += kLineBreak;
        text_ += line;
    }
}

std::size_t TextBlock::Count() const {
    return LineStarts(text_).size();
}

std::string TextBlock::Line(std::size_t index) const {
    const std::vector<std::size_t> starts = LineStarts(text_);
    if (index >= starts.size()) return {};
    const std::size_t start = starts[index];
    return text_.substr(start, LineEnd(text_, start) - start);
}

std::vector<std::string> TextBlock::Lines() const {
    return TextBlockLines(text_);
}

void TextBlock::SetLine(std::size_t index, std::string_view line) {
    const std::vector<std::size_t> starts = LineStarts(text_);
    if (index >= starts.size()) return;
    const std::size_t start = starts[index];
    text_.replace(start, LineEnd(text_, start) - start, line);
}

}  // namespace morvex
