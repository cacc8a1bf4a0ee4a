#pragma once
// The mod's name file is the one UTF-16 text the program handles: little-endian after the mark FF FE, lines joined
// by CR LF. TMemoWithUnicod holds such a text as UTF-16 code units, so that a load and a save give back every code
// unit, characters Windows-1251 lacks included; only line breaks are made CR LF. Its lines follow the same
// rules as the 8-bit text blocks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextBlock.h"

namespace morvex {

class TMemoWithUnicod {
public:
    const std::u16string& Text() const { return text_.Text(); }
    std::vector<std::u16string> Lines() const { return text_.Lines(); }

    // Appends a line as the new last line; a program text (UTF-8) is converted to its code units.
    void Add(std::string_view line);
    void Add(std::u16string_view line);

    // Takes the text of the file, its line breaks made CR LF. A file that does not begin with the mark (one of
    // fewer than two bytes too) leaves the document as it was. "Cannot open file %s" when it cannot be read. Gives
    // back the bytes the file held, for SaveUnicodeFileOver.
    std::string LoadUnicodeFile(const std::string& fileName);
    // Writes the mark and the text, creating the file or replacing it whole: "Cannot create file %s" or "Stream
    // write error", and the old file as it was, when that fails. Gives back the bytes the file now holds.
    std::string SaveUnicodeFile(const std::string& fileName) const;
    // The same for a file that holds held (as LoadUnicodeFile gave them): when the bytes to save begin with exactly
    // those, as they do after lines were added to a file whose line breaks are all CR LF, only the bytes after them
    // are written, appended in place (InPlaceAppend.h); otherwise the file is replaced whole as by SaveUnicodeFile.
    // An append that cannot open the file says "Cannot create file %s", one that cannot write or flush "Stream
    // write error". A failed write is cut back at once; what a failed flush leaves is for the caller's journal.
    std::string SaveUnicodeFileOver(const std::string& fileName, std::string_view held) const;

private:
    Utf16TextBlock text_;
};

// The text of a name file's bytes as the document takes it (its line breaks made CR LF); nothing when they do not
// begin with the mark (fewer than two bytes too).
std::optional<std::u16string> UnicodeFileText(std::string_view bytes);
// The bytes the document saves for a text: the mark, then its code units.
std::string UnicodeFileBytes(std::u16string_view text);

// The number of lines in a name file's bytes that are exactly what the document saves for their text, every line
// ended by CR LF (the mark alone holds none); nothing for any other bytes.
std::optional<std::size_t> LinesOfSavedNameFile(std::string_view bytes);

// Whether a file that begins with these bytes is one LoadUnicodeFile takes.
bool BeginsWithUnicodeMark(std::string_view bytes);

}  // namespace morvex
