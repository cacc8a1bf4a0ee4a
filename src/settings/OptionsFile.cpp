/*
 * Reads and writes the options file as plain lines whose order alone gives them meaning, so both
 * functions must keep to the same sequence.
 */
#include "settings/OptionsFile.h"

#include <algorithm>

#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"

namespace morvex {

std::string OptionsFolder(const std::string& programFolder, const std::string& folder) {
    // An empty line names no folder; it stays empty rather than becoming the program's own.
    return folder.empty() ? folder : AbsolutePath(programFolder, folder);
}

void ReadOptionsFile(const std::string& path, OptionsFileContent& into) {
    TextFileReader reader(path);
    // The header line is read past and not compared.
    reader.ReadLine();
    into.libraryFolder = reader.ReadLine();
    into.mods.clear();
    // A negative count runs the loop no times and gives an empty list.
    const std::int32_t count = std::min(StrToInt(reader.ReadLine()), kMaxMods);
    for (std::int32_t i = 0; i < count; ++i) {
        ModEntry mod;
        mod.name = reader.ReadLine();
        mod.folder = reader.ReadLine();
        // Added only after both lines are read, so a failure between them leaves no half-filled
        // entry in the list.
        into.mods.push_back(std::move(mod));
    }
}

void WriteOptionsFile(const std::string& path, const std::string& libraryFolder, const std::vector<ModEntry>& mods) {
    TextFileWriter writer(path, TextFileWriter::Mode::Replace);
    writer.WriteLine(kOptionsFileHeader);
    writer.WriteLine(libraryFolder);
    writer.WriteLine(IntToStr(static_cast<std::int64_t>(mods.size())));
    for (const ModEntry& mod : mods) {
        writer.WriteLine(mod.name);
        writer.WriteLine(mod.folder);
    }
    writer.Close();
}

}  // namespace morvex
