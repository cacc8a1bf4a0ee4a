#pragma once
// Columns of program texts for the terminal, each as wide as its widest cell.

#include <string>
#include <vector>

namespace morvex::cli {

class TextTable {
public:
    explicit TextTable(std::vector<std::string> headings);
    void AddRow(std::vector<std::string> cells);  // program texts
    // UTF-8 lines; the last column is not padded.
    std::string Text() const;

private:
    std::vector<std::vector<std::string>> rows_;  // UTF-8, the headings first
};

// The names one after another, ", " between them.
std::string CommaJoined(const std::vector<std::string>& names);

}  // namespace morvex::cli
