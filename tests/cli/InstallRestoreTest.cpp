// `morvex install` writes byte for byte what the core's install writes for the dialog with the same choices (the
// dialog's window tests show that it hands the core what the windows hold), and `morvex restore` gives the mod back.

#include <gtest/gtest.h>

#include "imaging/Picture.h"
#include "install/InsertUnit.h"
#include "journal/InstallJournal.h"
#include "package/PackageDetails.h"
#include "platform/CodePage.h"
#include "support/CliProgram.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

// The history's record says when the install was made, to the minute: two installs a moment apart may differ there.
FileTree WithoutTimeOfDay(FileTree backup) {
    const auto record = backup.find("history/0001/install.record");
    if (record == backup.end()) return backup;
    const std::size_t date = record->second.find("\r\ndate ");
    if (date != std::string::npos) record->second.erase(date, record->second.find("\r\n", date + 2) - date);
    return backup;
}

class CliInstallTest : public testing::Test {
protected:
    CliInstallTest() {
        Package(content_).Save(PackagePath());
        ModFolder mod(Mod());
        // A card of the unit's name is already there for one faction, so the install backs it up.
        std::filesystem::create_directories(Mod() / "data/UI/units/gauls");
        WriteBytes((Mod() / "data/UI/units/gauls/#test_unit.TGA").string(), "an earlier card");
        pristine_ = ReadFileTree(Mod());
    }

    std::string PackagePath() const { return (dir_.Path() / "unit.morvex").string(); }
    std::filesystem::path Mod() const { return dir_.Path() / "mods" / "EastWind"; }

    // What the dialog makes of the same choices: the details into the program's temp folder, then the install.
    void CoreInstall(const std::filesystem::path& program, PathMode mode, const std::string& switchFolder,
                     const std::string& modName) const {
        std::filesystem::create_directories(program / "temp");
        std::filesystem::create_directories(program / "Backup");
        const PictureRegistration tga = RegisterTGAPicture();
        ViewedPackage info;
        PackageDetailsSink view;
        ShowPackageDetails(PackagePath(), (program / "temp").string() + "/", info, view);
        ViewedPackage unit;
        unit.captions = {content_.unitTitle};
        unit.modelEntryLines = content_.modelEntryLines;
        unit.unitEntryLines = content_.unitEntryLines;
        unit.unitNameLines = content_.unitNameLines;
        unit.modelName = info.modelName;
        unit.skeletonName = info.skeletonName;
        unit.packageFile = info.packageFile;
        for (const TextureEntry& texture : content_.textures) unit.factions.push_back(texture.faction);
        InstallChoices choices;
        choices.modFolder = Mod().string();
        choices.modName = modName;
        choices.pathMode = mode;
        choices.switchModFolder = switchFolder;
        RecordingInstallSink sink;
        ASSERT_EQ(InsertUnit(MakeInstallRequest(program.string(), unit, choices), sink), InstallOutcome::Installed);
    }

    TempDir dir_;
    PackageContent content_ = UnitPackage();
    FileTree pristine_;
};

TEST_F(CliInstallTest, WritesWhatTheCoreInstallWritesForTheDialog) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        PathMode mode;
        const char* switchFolder;
        bool byName;  // --mod-name; otherwise --mod, which options.ini names all the same
        // The mod's folder as options.ini names it: relative ones are taken from the program's folder, whatever the
        // current folder; empty for the absolute folder.
        const char* optionsFolder = "";
        // The folder, whether given with --mod or in options.ini, written with a delimiter at its end.
        bool trailingDelimiter = false;
    };
    const Case cases[] = {
        {"the dialog's default", {}, PathMode::SwitchModFolder, "EastWind", false},
        {"a switch-mod folder of one's own", {"--switch-folder", "ME"}, PathMode::SwitchModFolder, "ME", false},
        {"relative paths", {"--relative"}, PathMode::Relative, "EastWind", false},
        {"the mod by its name in options.ini",
         {"--mod-name", "Восточный ветер"},
         PathMode::SwitchModFolder,
         "EastWind",
         true},
        {"the mod by its name, its folder relative to the program's",
         {"--mod-name", "Восточный ветер"},
         PathMode::SwitchModFolder,
         "EastWind",
         true,
         "../mods/EastWind/"},
        {"--mod with a delimiter at its end", {}, PathMode::SwitchModFolder, "EastWind", false, "", true},
        {"the mod by its name, its folder with a delimiter at its end",
         {"--mod-name", "Восточный ветер"},
         PathMode::SwitchModFolder,
         "EastWind",
         true,
         "",
         true},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++run;
        RestoreTree(Mod(), pristine_);
        const CliProgram cli(dir_.Path() / ("cli" + std::to_string(run)));
        const std::string modFolder = Mod().string() + (c.trailingDelimiter ? "/" : "");
        const std::string optionsFolder = *c.optionsFolder ? c.optionsFolder : modFolder;
        cli.WriteOptions({{"Other", "/elsewhere"}, {std::string("Восточный ветер"), optionsFolder}});
        std::vector<std::string> arguments{"install", PackagePath()};
        if (!c.byName) arguments.insert(arguments.end(), {"--mod", modFolder});
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliResult result = cli.Run(arguments, dir_.Path());
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("Внедрение завершено.\nЮнит внедрен успешно\n"), std::string::npos) << result.out;
        const FileTree cliMod = ReadFileTree(Mod());
        ASSERT_NE(cliMod, pristine_);

        RestoreTree(Mod(), pristine_);
        const std::filesystem::path core = dir_.Path() / ("core" + std::to_string(run));
        CoreInstall(core, c.mode, c.switchFolder, std::string("Восточный ветер"));
        EXPECT_EQ(cliMod, ReadFileTree(Mod()));
        // The backups, the backup log, the journal and the history, and beside them the mark of the command's own
        // extraction, which an install from those files hands in; the files extracted from the package.
        FileTree cliBackup = ReadFileTree(cli.BackupFolder());
        EXPECT_EQ(cliBackup.erase("extraction.mark"), 1u);
        EXPECT_EQ(WithoutTimeOfDay(cliBackup), WithoutTimeOfDay(ReadFileTree(core / "Backup")));
        EXPECT_EQ(ReadFileTree(cli.Path() / "temp"), ReadFileTree(core / "temp"));
    }
}

TEST_F(CliInstallTest, AnInstallTheCoreRefusesExitsWithOneAndChangesNothing) {
    const CliProgram cli(dir_.Path() / "cli");
    ASSERT_EQ(cli.Run({"install", PackagePath(), "--mod", Mod().string()}).status, 0);
    const FileTree installed = ReadFileTree(Mod());
    const FileTree backups = cli.Backups();
    // The same unit again: the duplicate's box, on standard error.
    const CliResult again = cli.Run({"install", PackagePath(), "--mod", Mod().string()});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("Ошибка: юнит \"Test Unit\" уже существует"), std::string::npos) << again.err;
    EXPECT_EQ(ReadFileTree(Mod()), installed);
    EXPECT_EQ(cli.Backups(), backups);
    // A mod the options file does not name, and a mod folder that is not there.
    EXPECT_EQ(cli.Run({"install", PackagePath(), "--mod-name", "Nobody"}).status, 1);
    const std::string missing = (dir_.Path() / "mods" / "Missing").string();
    for (const char* command : {"install", "check"}) {
        const CliResult result = cli.Run({command, PackagePath(), "--mod", missing});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("Нет такой папки мода: " + missing), std::string::npos) << result.err;
    }
}

TEST_F(CliInstallTest, RestoreGivesTheModBackByteForByte) {
    const CliProgram cli(dir_.Path() / "cli");
    const CliResult nothing = cli.Run({"restore"});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_NE(nothing.err.find("Нечего возвращать"), std::string::npos) << nothing.err;

    ASSERT_EQ(cli.Run({"install", PackagePath(), "--mod", Mod().string()}).status, 0);
    const CliResult restored = cli.Run({"restore"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(ReadFileTree(Mod()), pristine_);
    EXPECT_FALSE(std::filesystem::exists(cli.BackupFolder() / kJournalName));
    // Once back, there is nothing left to restore.
    EXPECT_EQ(cli.Run({"restore"}).status, 1);
    EXPECT_EQ(ReadFileTree(Mod()), pristine_);
}

TEST_F(CliInstallTest, RestoreStopsAtAFileChangedSinceUnlessForced) {
    const CliProgram cli(dir_.Path() / "cli");
    ASSERT_EQ(cli.Run({"install", PackagePath(), "--mod", Mod().string()}).status, 0);
    const std::string modelFile = (Mod() / kModModelFile).string();
    WriteBytes(modelFile, ReadBytes(modelFile) + "type\t\t\t\tsomeone_elses\r\n");
    const FileTree changed = ReadFileTree(Mod());

    const CliResult stopped = cli.Run({"restore"});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_NE(stopped.err.find("data\\descr_model_battle.txt"), std::string::npos) << stopped.err;
    EXPECT_EQ(stopped.err.find("export_descr_unit.txt"), std::string::npos) << "only the changed file is named";
    EXPECT_EQ(ReadFileTree(Mod()), changed);

    const CliResult forced = cli.Run({"restore", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(forced.out.find("data\\descr_model_battle.txt"), std::string::npos) << forced.out;
    EXPECT_EQ(ReadFileTree(Mod()), pristine_);
}

TEST_F(CliInstallTest, RestorePutsBackAnInstallThatNeverEnded) {
    const CliProgram cli(dir_.Path() / "cli");
    ASSERT_EQ(cli.Run({"install", PackagePath(), "--mod", Mod().string()}).status, 0);
    // The journal as an install cut short after its last change leaves it.
    std::optional<InstallJournal> journal = ReadJournal(cli.Text());
    ASSERT_TRUE(journal.has_value());
    journal->state = JournalState::Installing;
    for (JournalFile& file : journal->files) {
        file.after.reset();
        file.reached = true;
    }
    WriteJournal(cli.Text(), *journal);

    // Until it is put back, a new install is refused, and the command line says which command puts it back.
    const CliResult refused = cli.Run({"install", PackagePath(), "--mod", Mod().string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("\"morvex restore\" вернёт его"), std::string::npos) << refused.err;

    const CliResult restored = cli.Run({"restore"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(restored.out.rfind("Возвращено после незаконченного внедрения \"Test Unit\" в ", 0), 0u) << restored.out;
    EXPECT_EQ(ReadFileTree(Mod()), pristine_);
}

}  // namespace
}  // namespace morvex::test
