// Any bytes given as the options file must read as a library folder and a list of mods, or fail with the reader's
// own message (a count line that is no number) after the library folder: never a crash or an unbounded allocation.
// What reads whole must write back and read again the same.

#include "FuzzTargets.h"
#include "platform/Errors.h"
#include "settings/OptionsFile.h"

namespace morvex::fuzz {

void FuzzOptions(const std::uint8_t* data, std::size_t size) {
    const std::string path = WorkFile("options.ini");
    WriteWorkFile(path, data, size);
    OptionsFileContent read;
    try {
        ReadOptionsFile(path, read);
    } catch (const EConvertError&) {
        if (!read.libraryFolder || !read.mods.empty()) FuzzFailure("a bad count line left the wrong part read");
        return;
    }
    if (!read.libraryFolder) FuzzFailure("an options file read without its library folder");
    if (read.mods.size() > static_cast<std::size_t>(kMaxMods)) FuzzFailure("more mods than the limit");

    WriteOptionsFile(path, *read.libraryFolder, read.mods);
    OptionsFileContent again;
    ReadOptionsFile(path, again);
    if (again.libraryFolder != read.libraryFolder || again.mods != read.mods) {
        FuzzFailure("options written back read differently");
    }
}

}  // namespace morvex::fuzz
