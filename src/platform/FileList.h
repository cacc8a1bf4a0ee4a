#pragma once
// The files a folder view lists: the bare names of the plain files of one folder that match a mask, hidden files
// left out, in the folder views' order. The main window's file list and the command line's list both take them here.

#include <string>
#include <vector>

namespace morvex {

// Empty when the folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask);

}  // namespace morvex
