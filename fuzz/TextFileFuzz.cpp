// Any bytes given as an 8-bit text file (the options file, a mod's unit list and model file, the backup log) must read
// as lines by the text-file rules, whatever the blocks the reader takes them in: the lines are checked against a
// plain reading of the whole input at once. Lines that read must also write and read back the same.

#include <algorithm>

#include "FuzzTargets.h"
#include "platform/CodePage.h"
#include "platform/TextFile.h"

namespace morvex::fuzz {

namespace {

// The rules read straight off the bytes: lines end at LF or CR LF, a lone CR is dropped, 0x1A ends the text, and a
// last line without its end counts when any byte of it was there (a dropped CR too).
std::vector<std::string> PlainLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' || (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            if (c == '\r') ++i;
            lines.push_back(std::move(line));
            line.clear();
            open = false;
            continue;
        }
        if (c != '\r') line += c;
        open = true;
    }
    if (open) lines.push_back(std::move(line));
    // Each line reaches the program as UTF-8 from the file's Windows-1251.
    for (std::string& each : lines) each = Windows1251ToUtf8(each);
    return lines;
}

std::vector<std::string> ReadLines(const std::string& path) {
    TextFileReader reader(path);
    std::vector<std::string> lines;
    while (!reader.Eof()) lines.push_back(reader.ReadLine());
    // Past the end a line reads empty, and the end stays the end.
    if (!reader.ReadLine().empty() || !reader.Eof()) FuzzFailure("a line read past the end of the text");
    return lines;
}

}  // namespace

void FuzzTextFile(const std::uint8_t* data, std::size_t size) {
    const std::string path = WorkFile("export_descr_unit.txt");
    WriteWorkFile(path, data, size);
    const std::vector<std::string> lines = ReadLines(path);
    if (lines != PlainLines(std::string_view(reinterpret_cast<const char*>(data), size))) {
        FuzzFailure("the reader's lines differ from the text-file rules");
    }

    {
        TextFileWriter writer(path, TextFileWriter::Mode::Create);
        for (const std::string& line : lines) writer.WriteLine(line);
        writer.Close();
    }
    if (ReadLines(path) != lines) FuzzFailure("lines written and read back are not the same");
}

}  // namespace morvex::fuzz
