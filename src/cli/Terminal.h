#pragma once
// The command line's edges: the terminal speaks UTF-8, the program's texts are in the ANSI code page. Arguments are
// turned into program texts as they come in, and every text goes out as UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvex::cli {

// The arguments as UTF-8, the program's name first. On Windows they are taken from the wide command line, so that a
// name the console's code page lacks still arrives whole.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Makes the console show UTF-8 (Windows; elsewhere the terminal already does).
void PrepareTerminal();

// An argument as a program text. A text the ANSI code page cannot hold would name another file, so it is bad usage.
std::string ArgumentToAnsi(const std::string& utf8, std::string_view what);

// A program text for the terminal: UTF-8, every CR LF or lone CR (a message box's line break) a plain line end, and
// every other control character but the tab shown as a visible escape ("\x1B", "\u009B"), so that no text from a
// package can send the terminal a command.
std::string ForTerminal(std::string_view ansi);

// A control character of a UTF-8 text that a terminal may take as a command: C0 (below 0x20), DEL, or C1 (U+0080 to
// U+009F, two bytes). nullopt at any other character.
struct ControlCharacter {
    unsigned code;
    std::size_t length;  // in bytes
};
std::optional<ControlCharacter> ControlCharacterAt(std::string_view utf8, std::size_t at);

// A whole line of program text to standard output or to standard error.
void PrintLine(std::string_view ansi);
void PrintErrorLine(std::string_view ansi);
// UTF-8 text exactly as given, such as a JSON document.
void PrintUtf8(std::string_view utf8);
// A line of UTF-8 text to standard error, such as a usage message naming the user's own arguments.
void PrintUtf8ErrorLine(std::string_view utf8);

}  // namespace morvex::cli
