#pragma once
// A console window made for morvex alone: Explorer opens one when the program is double-clicked, and closes it the
// moment the program ends, before anyone could read a line. Only then does the program wait for Enter.

namespace morvex::cli {

// True on Windows when no other program (no command prompt) shares the console; false elsewhere.
bool ConsoleIsOurOwn();

// Asks for Enter on standard output and waits for it (or for the end of standard input).
void WaitForEnter();

}  // namespace morvex::cli
