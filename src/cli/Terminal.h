#pragma once
// The command line's edges. Arguments arrive as UTF-8, the program's own texts. A console is written through the
// system's wide console output, whatever its code page; a pipe or a file receives UTF-8 bytes.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvex::cli {

// The arguments as UTF-8, the program's name first. On Windows they are taken from the wide command line, so that a
// name the console's code page lacks still arrives whole.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// How text reaches a stream: a Windows console takes UTF-16 through the system's console output, so that it shows
// every character whatever the console's code page; a pipe, a file and every terminal elsewhere take UTF-8 bytes.
enum class OutputChannel { WideConsole, Utf8Bytes };
OutputChannel ChannelOf(std::FILE* stream);

// A program text for the terminal: UTF-8, every CR LF or lone CR (a message box's line break) a plain line end, and
// every other control character but the tab shown as a visible escape ("\x1B", "\u009B"), so that no text from a
// package can send the terminal a command.
std::string ForTerminal(std::string_view text);

// A control character of a UTF-8 text that a terminal may take as a command: C0 (below 0x20), DEL, or C1 (U+0080 to
// U+009F, two bytes). nullopt at any other character.
struct ControlCharacter {
    unsigned code;
    std::size_t length;  // in bytes
};
std::optional<ControlCharacter> ControlCharacterAt(std::string_view utf8, std::size_t at);

// A whole line of program text to standard output or to standard error.
void PrintLine(std::string_view text);
void PrintErrorLine(std::string_view text);
// UTF-8 text exactly as given, such as a JSON document.
void PrintUtf8(std::string_view utf8);
// A line of UTF-8 text to standard error, such as a usage message naming the user's own arguments.
void PrintUtf8ErrorLine(std::string_view utf8);

}  // namespace morvex::cli
