#pragma once
// The command line's edges: the terminal speaks UTF-8, the program's texts are in the ANSI code page. Arguments are
// turned into program texts as they come in, and every text goes out as UTF-8.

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

// A program text for the terminal: UTF-8, and every CR LF or lone CR (a message box's line break) a plain line end.
std::string ForTerminal(std::string_view ansi);

// A whole line of program text to standard output or to standard error.
void PrintLine(std::string_view ansi);
void PrintErrorLine(std::string_view ansi);
// UTF-8 text exactly as given, such as a JSON document.
void PrintUtf8(std::string_view utf8);
// A line of UTF-8 text to standard error, such as a usage message naming the user's own arguments.
void PrintUtf8ErrorLine(std::string_view utf8);

}  // namespace morvex::cli
