#include "support/InstallScene.h"

#include "platform/CodePage.h"
#include "support/FileBytes.h"

namespace morvex::test {

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kFactions = {"gauls", "romans_julii"};

void AddEarlierFiles(const ModFolder& mod) {
    fs::create_directories(mod.Path() / "data/models_unit/Morvex_importer");
    fs::create_directories(mod.Path() / "data/UI/units/gauls");
    WriteBytes(mod.File("data/models_unit/Morvex_importer/test_model.CAS"), "earlier model");
    WriteBytes(mod.File("data/UI/units/gauls/#test_dict.TGA"), "earlier card");
}

}  // namespace

// The folders are listed apart because a FileTree holds files only and would not show an empty
// folder left behind.
WholeMod ReadWholeMod(const fs::path& folder) {
    return {ReadFileTree(folder), FoldersUnder(folder)};
}

std::ostream& operator<<(std::ostream& out, const WholeMod& mod) {
    for (const auto& [name, bytes] : mod.files) out << "\n  " << name << " (" << bytes.size() << " bytes)";
    for (const std::string& folder : mod.folders) out << "\n  " << folder << "/";
    return out;
}

WritePoints CountWritePoints(const std::function<void()>& action) {
    const ScopedFault counter;
    action();
    WritePoints points{};
    // The counts are read while counter is still in scope; an action that throws yields none.
    for (const FileOperation kind : kAllFileOperations) points[static_cast<std::size_t>(kind)] = counter.Count(kind);
    return points;
}

InstallScene::InstallScene(const fs::path& root) : mod(root / "mod"), program(root / "program", kFactions) {
    AddEarlierFiles(mod);
    // Index 1 is romans_julii in kFactions. The program member's constructor has just written this
    // image, so it can only be taken away here.
    fs::remove(program.Temp("UNIT_INFO_1.TGA"));
}

InstallRequest InstallScene::Request() const {
    InstallRequest request = UnitRequest(mod.Text(), program.Text(), kFactions);
    request.modName = std::string("Восточный ветер");
    return request;
}

void InstallScene::ResetBackup() const {
    fs::remove_all(program.BackupFolder());
    fs::create_directories(program.BackupFolder());
}

void InstallScene::RebuildMod() const {
    fs::remove_all(mod.Path());
    // The constructor writes the default files anew. The mod member keeps nothing but the path, so
    // it stays valid for the rebuilt folder.
    const ModFolder again(mod.Path());
    AddEarlierFiles(again);
}

}  // namespace morvex::test
