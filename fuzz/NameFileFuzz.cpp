// Any bytes given as a mod's name file must load into the UTF-16 document or leave it as it was (no mark): never a
// crash or an unbounded allocation. A document that loaded must save and load again to the same code units.

#include "FuzzTargets.h"
#include "mod/MemoUnicode.h"

namespace morvex::fuzz {

void FuzzNameFile(const std::uint8_t* data, std::size_t size) {
    const std::string path = WorkFile("export_units.txt");
    WriteWorkFile(path, data, size);
    TMemoWithUnicod document;
    document.Add(std::u16string_view(u"kept"));
    const std::u16string before = document.Text();
    document.LoadUnicodeFile(path);
    const bool marked = BeginsWithUnicodeMark(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!marked) {
        if (document.Text() != before) FuzzFailure("a file without the mark changed the document");
        return;
    }
    if (document.Text().size() > size) FuzzFailure("more code units than the file has bytes");
    for (const std::u16string& line : document.Lines()) {
        if (line.find(u"\r\n") != std::u16string::npos) FuzzFailure("a line holds a line break");
    }

    document.SaveUnicodeFile(path);
    TMemoWithUnicod again;
    again.LoadUnicodeFile(path);
    if (again.Text() != document.Text()) FuzzFailure("a name file saved and loaded again is not the same");
}

}  // namespace morvex::fuzz
