#pragma once
// The lines of our own key-value files (the install journal, the install records): "key value" or the key alone,
// each line ended with CR LF. The files are written whole, so the reader is strict where the text files of the game
// are lenient: a last line without its end was cut, and a CR or NUL inside a line means the file is damaged. Each
// format keeps its own grammar; this is only how its lines are cut and put together.

#include <optional>
#include <string>
#include <string_view>

namespace morvex {

// Whether text can stand on one line as it is: no CR, LF or NUL in it.
bool FitsOnALine(std::string_view text);

// "key value" with its CR LF; the key alone for an empty value.
std::string KeyValueLine(std::string_view key, std::string_view value);

// What follows "key " on the line; "" for the key alone; nothing for a line of another key.
std::optional<std::string_view> ValueOfKey(std::string_view line, std::string_view key);

class KeyValueLineReader {
public:
    enum class Fault { None, Cut, NotALine };

    explicit KeyValueLineReader(std::string_view text) : rest_(text) {}

    // The next line without its LF or CR LF; nothing when the text ends before the line does or the line holds a CR
    // or NUL (LastFault() says which). The line numbers count from 1 and include the line that failed.
    std::optional<std::string_view> Next();
    Fault LastFault() const { return fault_; }
    int LineNumber() const { return lineNumber_; }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    int lineNumber_ = 0;
    Fault fault_ = Fault::None;
};

}  // namespace morvex
