#include "settings/OptionsFile.h"

#include <algorithm>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"

namespace morvex {

namespace {

// A value Windows-1251 cannot hold is kept as UTF-8 after this mark. "<" may not stand in a Windows path, so an
// earlier version of the program, which reads the line as a path, finds no such folder rather than another one.
constexpr std::string_view kUtf8ValueMark = "<utf-8>";

std::string ReadValue(TextFileReader& reader) {
    const std::string line = reader.ReadRawLine();
    if (line.starts_with(kUtf8ValueMark)) return line.substr(kUtf8ValueMark.size());
    return Windows1251ToUtf8(line);
}

void WriteValue(TextFileWriter& writer, const std::string& value) {
    // A value that happens to begin with the mark is written marked too, so that it reads back as it was.
    if (FirstCharacterOutsideWindows1251(value) || value.starts_with(kUtf8ValueMark)) {
        writer.WriteRawLine(std::string(kUtf8ValueMark) + value);
    } else {
        writer.WriteLine(value);
    }
}

}  // namespace

std::string OptionsFolder(const std::string& programFolder, const std::string& folder) {
    // An empty line names no folder; it stays empty rather than becoming the program's own.
    return folder.empty() ? folder : AbsolutePath(programFolder, folder);
}

void ReadOptionsFile(const std::string& path, OptionsFileContent& into) {
    TextFileReader reader(path);
    reader.ReadLine();
    into.libraryFolder = ReadValue(reader);
    into.mods.clear();
    const std::int32_t count = std::min(StrToInt(reader.ReadLine()), kMaxMods);
    for (std::int32_t i = 0; i < count; ++i) {
        ModEntry mod;
        mod.name = ReadValue(reader);
        mod.folder = ReadValue(reader);
        into.mods.push_back(std::move(mod));
    }
}

void WriteOptionsFile(const std::string& path, const std::string& libraryFolder, const std::vector<ModEntry>& mods) {
    TextFileWriter writer(path, TextFileWriter::Mode::Replace);
    writer.WriteLine(kOptionsFileHeader);
    WriteValue(writer, libraryFolder);
    writer.WriteLine(IntToStr(static_cast<std::int64_t>(mods.size())));
    for (const ModEntry& mod : mods) {
        WriteValue(writer, mod.name);
        WriteValue(writer, mod.folder);
    }
    writer.Close();
}

}  // namespace morvex
