#pragma once
// The one crossing between the program's texts (UTF-8) and the UTF-16 texts of the widgets. Every text that goes
// into or comes out of a widget passes here, never through Qt's own 8-bit conversions.

#include <QString>
#include <string>

namespace morvex {

QString ToQString(const std::string& text);
std::string ToUtf8(const QString& text);

}  // namespace morvex
