#pragma once
// A file's bytes as a whole, for fixtures and for checking what the program wrote.

#include <fstream>
#include <sstream>
#include <string>

namespace morvex::test {

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// "" for a file that cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace morvex::test
