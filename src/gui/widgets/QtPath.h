#pragma once
// A program's path text as Qt's file classes take it (the file dialog, the file watcher): the disk's own spelling.

#include <QString>
#include <string>

namespace morvex {

QString ToQtPath(const std::string& path);

}  // namespace morvex
