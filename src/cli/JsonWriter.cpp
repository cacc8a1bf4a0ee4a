#include "cli/JsonWriter.h"

#include <cstdio>

#include "cli/Terminal.h"
#include "platform/CodePage.h"

namespace morvex::cli {

std::string JsonQuoted(std::string_view utf8) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                // JSON needs only the C0 controls escaped; DEL and the C1 controls are escaped as well, so that the
                // document printed on a terminal sends it no command.
                if (const std::optional<ControlCharacter> control = ControlCharacterAt(utf8, i)) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", control->code);
                    quoted += escape;
                    // A C1 control takes two bytes in UTF-8, so the index moves by the character's
                    // length, and continue skips the single step below.
                    i += control->length;
                    continue;
                }
                quoted += c;
        }
        ++i;
    }
    return quoted + "\"";
}

void JsonWriter::Indent() {
    text_ += '\n';
    text_.append(levels_.size() * 2, ' ');
}

// For {"a": 1, "b": 2} key "a" finds its level empty and gets only a new line; the 1 finds
// afterKey_ set and stays on that line; key "b" gets a comma first.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    if (!levels_.back().empty) text_ += ',';
    levels_.back().empty = false;
    Indent();
}

// Needs an open level. The level is popped before indenting, so that the bracket lines up with the
// line that opened it; an empty one closes at once, as {} or [].
void JsonWriter::Close(char bracket) {
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) Indent();
    text_ += bracket;
    if (levels_.empty()) text_ += '\n';
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    levels_.push_back({});
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    levels_.push_back({});
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view ascii) {
    BeforeValue();
    text_ += JsonQuoted(ascii) + ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    BeforeValue();
    // A name from the disk may hold bytes that are no UTF-8 (a POSIX file name); the document stays valid JSON.
    text_ += JsonQuoted(Utf16ToUtf8(Utf8ToUtf16(text)));
    return *this;
}

JsonWriter& JsonWriter::Strings(const std::vector<std::string>& texts) {
    BeginArray();
    for (const std::string& text : texts) String(text);
    return EndArray();
}

JsonWriter& JsonWriter::Number(std::uint64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Number(std::optional<std::uint64_t> value) {
    // Both branches call BeforeValue themselves; calling it here too would add a second comma.
    return value ? Number(*value) : Null();
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

}  // namespace morvex::cli
