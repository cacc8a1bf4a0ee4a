#pragma once
// The one crossing between the program's 8-bit texts (ANSI code page) and the UTF-16 texts of the widgets. Every
// text that goes into or comes out of a widget passes here, never through Qt's own 8-bit conversions.

#include <QString>
#include <string>

namespace morvex {

QString ToQString(const std::string& ansi);
// A character the code page lacks becomes "?".
std::string ToAnsi(const QString& text);

}  // namespace morvex
