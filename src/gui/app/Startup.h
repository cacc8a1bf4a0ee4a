#pragma once
// The start-up order: the picture loaders (imaging/Picture.h), then the four windows, each created once and each
// creation handler guarded so that its failure is shown and start-up goes on.

#include <QStringList>
#include <string>

namespace morvex {

// Creates Form1 to Form4 in this order and arms the one-shot start-up step of the main window.
void CreateWindows(const std::string& executablePath);
// The program's first argument, when it has one, is a package file to open once the library is listed: what a file
// association and "Open with" hand the program. A relative path is taken from the folder the program started in.
void OpenFromCommandLine(const QStringList& arguments);

// Destroys them again (the program's end; tests create and destroy them for each case).
void DestroyWindows();

}  // namespace morvex
