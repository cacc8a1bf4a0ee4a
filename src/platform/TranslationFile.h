#pragma once
// Reads a translation file made by Qt's lrelease (.qm) without Qt, for the programs that have none: the records that
// carry their context, their source text and a translation, which is every record lrelease writes for our texts.

#include <cstddef>
#include <string>
#include <unordered_map>

namespace morvex {

class TranslationFile {
public:
    // A file this large is no translation of ours; it is refused before it is read.
    static constexpr std::size_t kMaxSize = 16 * 1024 * 1024;

    // False, with no translation kept, when the file is missing, too large or damaged.
    bool Load(const std::string& path);
    // Parses the file's bytes; false, with no translation kept, when they are not a whole translation file.
    bool Parse(const std::string& bytes);

    // The UTF-8 translation of a UTF-8 source text, or nullptr when the file has none.
    const std::string* Find(const std::string& context, const std::string& source) const;
    std::size_t Size() const { return translations_.size(); }

private:
    std::unordered_map<std::string, std::string> translations_;
};

}  // namespace morvex
