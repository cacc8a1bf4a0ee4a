#pragma once
// A mod folder for install tests: the three data files of the game that an install edits. Each may be left out or
// given bytes of its own; the rest of the data tree is left to the install to make.
//
//   ModFiles files;                                   // a small mod: one unit, its name line, its model entry
//   files.nameFile = Utf16File(u"\xFEFF{a}A\n");       // bytes of a test's own (here: LF line ends)
//   files.modelFile.reset();                          // no data\descr_model_battle.txt
//   ModFolder mod(dir.Path() / "mod", files);
//   InstallRequest request = ...; request.modFolder = mod.Text();
//   EXPECT_EQ(ReadBytes(mod.File(kModNameFile)), ...);

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvex::test {

// The files' places in a mod, with "/" between folders.
inline constexpr char kModUnitList[] = "data/export_descr_unit.txt";
inline constexpr char kModNameFile[] = "data/text/export_units.txt";
inline constexpr char kModModelFile[] = "data/descr_model_battle.txt";

// UTF-16LE bytes of the code units as given, so a text that begins with U+FEFF has the mark FF FE.
std::string Utf16File(std::u16string_view units);

// The default files (8-bit ones in Windows-1251 with CR LF line ends).
std::string SmallUnitList();
std::string SmallNameFile();  // the mark, then UTF-16LE lines ended by CR LF
std::string SmallModelFile();

struct ModFiles {
    std::optional<std::string> unitList = SmallUnitList();
    std::optional<std::string> nameFile = SmallNameFile();
    std::optional<std::string> modelFile = SmallModelFile();
};

class ModFolder {
public:
    // Creates the folder with "data" and "data/text" in it, and writes the files that are given.
    explicit ModFolder(std::filesystem::path folder, const ModFiles& files = {});

    const std::filesystem::path& Path() const { return folder_; }
    // The folder as a program text, the way a mod's folder is set.
    std::string Text() const { return folder_.string(); }
    // A file of the mod by its place, such as kModNameFile.
    std::string File(std::string_view relative) const { return (folder_ / relative).string(); }

private:
    std::filesystem::path folder_;
};

}  // namespace morvex::test
