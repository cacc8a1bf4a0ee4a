#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "install/ChangeLocks.h"
#include "install/InsertUnit.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/SysUtils.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/InstallFixture.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

using test::FileTree;
using test::ModFiles;
using test::ModFolder;
using test::ProgramFolder;
using test::ReadBytes;
using test::ReadFileTree;
using test::RecordingInstallSink;
using test::TempDir;
using test::UnitRequest;
using test::Utf16File;
using test::WriteBytes;

std::string Ansi(const char* utf8) {
    return std::string(utf8);
}

// The comment lines as the game reads them: Windows-1251.
const std::string kUnitListComment =
    ";;; \xDE\xED\xE8\xF2 \xE2\xED\xE5\xE4\xF0\xE5\xED \xF1 \xEF\xEE\xEC\xEE\xF9\xFC\xFE Morvex Unit Browser";
// Spelled out as bytes, so the expected file contents don't depend on Utf8ToAnsi as the status
// texts do.
const std::string kModelEntryComment =
    ";;; \xCC\xEE\xE4\xE5\xEB\xFC \xFE\xED\xE8\xF2\xE0 \xE2\xED\xE5\xE4\xF0\xE5\xED\xE0 \xF1 "
    "\xEF\xEE\xEC\xEE\xF9\xFC\xFE Morvex Unit Browser";

// The last line gets a line end as well, and an empty string becomes a blank line, so three empty
// strings in a row give three blank lines.
std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The whole list is compared, so it fixes the order of the stages as well as their texts. The
// rewrite of the soldier line is passed in and stands third, after the first status. It fits a
// unit entry with one soldier line; a second such line would add another event.
std::vector<std::string> InstalledEvents(const std::string& soldierRewrite) {
    return {
        "started",
        Ansi("status: Обработка данных юнита..."),
        soldierRewrite,
        Ansi("status: Внесение изменений в export_descr_unit.txt..."),
        Ansi("status: Создание Virtual Unicode Memory..."),
        Ansi("status: Анализ UNICODE: text\\export_units.txt..."),
        Ansi("status: Изменение UNICODE: text\\export_units.txt..."),
        Ansi("status: Внедрение UNICODE: text\\export_units.txt..."),
        Ansi("status: Копирование файлов модели и текстур..."),
        Ansi("status: Внедрение модели: descr_model_battle.txt..."),
        Ansi("status: Внедрение завершено."),
        Ansi("installed: Юнит внедрен успешно"),
    };
}

// Only the program's own Exception is turned into text; anything else leaves the function and
// fails the test. The sink keeps the events recorded before the failure, so a test can also check
// how far the install got.
std::string Failure(const InstallRequest& request, RecordingInstallSink& sink) {
    try {
        InsertUnit(request, sink);
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return "no failure";
}

// GoogleTest makes a new fixture object for each test and each parameter, so folder and sink start
// empty. A test that installs in a loop shares one sink between its cases and has to clear the
// events itself.
class InsertUnitTest : public ::testing::Test {
protected:
    TempDir dir;
    RecordingInstallSink sink;
};

// One way of writing the model's paths, together with one form of the unit list's end.
struct FullInstallCase {
    const char* name;
    PathMode mode;
    // Is set in the Relative case too, where it must have no effect on the paths.
    std::string switchModFolder;
    bool unitListEndsWithLineEnd;
    // Folder name and backslash for SwitchModFolder, and nothing for Relative. With an empty
    // folder name the backslash still remains, so the paths start with it.
    std::string pathPrefix;  // written before the model's and textures' paths
};

// GoogleTest finds this by argument type and prints the case by its name in failure messages.
void PrintTo(const FullInstallCase& c, std::ostream* out) {
    *out << c.name;
}

class FullInstallTest : public InsertUnitTest, public ::testing::WithParamInterface<FullInstallCase> {};

TEST_P(FullInstallTest, ChangesTheModFilesAndBacksThemUp) {
    const FullInstallCase& c = GetParam();
    const std::string unitList =
        c.unitListEndsWithLineEnd ? "; list\r\ntype old" + std::string("\r\n") : std::string("; list\r\ntype old");
    // LF line ends, and a character the code page lacks.
    const std::string nameFile = Utf16File(u"\uFEFF{old}\u4E2D\n{old_descr}x\n");
    const std::string modelFile = "type\t\t\t\told\r\n";
    ModFiles files;
    files.unitList = unitList;
    files.nameFile = nameFile;
    files.modelFile = modelFile;
    ModFolder mod(dir.Path() / "mod", files);
    // Files of an earlier install of the same names.
    const std::string importer = "data/models_unit/Morvex_importer/";
    std::filesystem::create_directories(mod.Path() / importer / "Textures");
    std::filesystem::create_directories(mod.Path() / "data/UI/units/romans_julii");
    std::filesystem::create_directories(mod.Path() / "data/UI/unit_info/gauls");
    WriteBytes(mod.File(importer + "test_model.CAS"), "old model");
    WriteBytes(mod.File(importer + "Textures/TEX_test_model_gauls.TGA.DDS"), "old texture");
    WriteBytes(mod.File("data/UI/units/romans_julii/#test_dict.TGA"), "old card");
    WriteBytes(mod.File("data/UI/unit_info/gauls/test_dict_INFO.TGA"), "old info");
    ProgramFolder program(dir.Path() / "program", {"gauls", "romans_julii"});

    InstallRequest request = UnitRequest(mod.Text(), program.Text());
    request.pathMode = c.mode;
    request.switchModFolder = c.switchModFolder;
    ASSERT_EQ(InsertUnit(request, sink), InstallOutcome::Installed);

    EXPECT_EQ(sink.events, InstalledEvents("rewrite 3: soldier    test_model, 40, 0, 1"));

    std::vector<std::string> entry = request.unitEntryLines;
    entry[3] = "soldier    test_model, 40, 0, 1";
    EXPECT_EQ(ReadBytes(mod.File(test::kModUnitList)),
              unitList + "\r\n\r\n\r\n" + kUnitListComment + "\r\n" + Utf8ToWindows1251(CrLfLines(entry)));
    EXPECT_EQ(ReadBytes(mod.File(test::kModNameFile)),
              Utf16File(u"\uFEFF{old}\u4E2D\r\n{old_descr}x\r\n"
                        u"{test_dict}\u0422\u0435\u0441\u0442\u043E\u0432\u044B\u0439 \u044E\u043D\u0438\u0442\r\n"
                        u"{test_dict_descr}\u041E\u043F\u0438\u0441\u0430\u043D\u0438\u0435\r\n"));
    const std::string& p = c.pathPrefix;
    EXPECT_EQ(ReadBytes(mod.File(test::kModModelFile)),
              modelFile + CrLfLines({
                              "",
                              "",
                              "",
                              kModelEntryComment,
                              "type\t\t\t\ttest_model",
                              "skeleton\t\t\t\tfs_spearman",
                              "indiv_range\t\t\t40",
                              "texture\t\t\t\tgauls, " + p +
                                  "data\\models_unit\\Morvex_importer\\Textures\\TEX_test_model_gauls.TGA",
                              "texture\t\t\t\tromans_julii, " + p +
                                  "data\\models_unit\\Morvex_importer\\Textures\\TEX_test_model_romans_julii.TGA",
                              "model_flexi\t\t\t\t" + p + "data\\models_unit\\Morvex_importer\\test_model.CAS, 15",
                              "model_flexi\t\t\t\t" + p + "data\\models_unit\\Morvex_importer\\test_model.CAS, 30",
                              "model_flexi\t\t\t\t" + p + "data\\models_unit\\Morvex_importer\\test_model.CAS, 40",
                              "model_flexi\t\t\t\t" + p + "data\\models_unit\\Morvex_importer\\test_model.CAS, max",
                              "model_sprite\t\t\tgauls, 60.0, data/sprites/a.spr",
                              "model_sprite\t\t\t60.0, data/sprites/b.spr",
                              "model_tri\t\t\t400, 0.5f, 0.5f, 0.5f",
                          }));

    const FileTree modTree = ReadFileTree(mod.Path());
    const FileTree expectedCopies = {
        {importer + "test_model.CAS", test::ExtractedModel()},
        {importer + "Textures/TEX_test_model_gauls.TGA.DDS", test::ExtractedTexture("gauls")},
        {importer + "Textures/TEX_test_model_romans_julii.TGA.DDS", test::ExtractedTexture("romans_julii")},
        {"data/UI/units/gauls/#test_dict.TGA", test::ExtractedCard(0)},
        {"data/UI/unit_info/gauls/test_dict_INFO.TGA", test::ExtractedInfo(0)},
        {"data/UI/units/romans_julii/#test_dict.TGA", test::ExtractedCard(1)},
        {"data/UI/unit_info/romans_julii/test_dict_INFO.TGA", test::ExtractedInfo(1)},
    };
    for (const auto& [name, bytes] : expectedCopies)
        EXPECT_EQ(modTree.count(name) ? modTree.at(name) : "", bytes) << name;
    EXPECT_EQ(modTree.size(), expectedCopies.size() + 3) << "no other file is left in the mod";

    const FileTree expectedBackup = {
        {"backup.info", CrLfLines({"Backup info File. Morvex Unit Browser", DateToStr(), "export_descr_unit.txt",
                                   "export_units.txt"})},
        {"export_descr_unit.txt", unitList},
        {"export_units.txt", nameFile},
        {"test_model.CAS", "old model"},
        {"TEX_test_model_gauls.TGA.DDS", "old texture"},
        {"romans_julii/#test_dict.TGA", "old card"},
        {"gauls/test_dict_INFO.TGA", "old info"},
    };
    // Beside them, the journal of the complete install and its copies (whose content ModRestoreTest reads), the
    // lock file, which says nothing once the install has let go of it.
    FileTree backup = ReadFileTree(program.BackupFolder());
    EXPECT_EQ(backup.erase("install.journal"), 1u);
    EXPECT_EQ(backup.at(kProgramLockName), "");
    backup.erase(kProgramLockName);
    std::erase_if(backup, [](const auto& file) { return file.first.rfind("install.journal.files/", 0) == 0; });
    // And its record in the history (whose content UninstallTest reads).
    EXPECT_EQ(backup.count("history/0001/install.record"), 1u);
    std::erase_if(backup, [](const auto& file) { return file.first.rfind("history/", 0) == 0; });
    EXPECT_EQ(backup, expectedBackup);
}

// The names become part of the test names, where GoogleTest takes letters and digits but no
// spaces. The cases cover a folder name that is used, one that is ignored and one that is empty.
INSTANTIATE_TEST_SUITE_P(
    PathModes, FullInstallTest,
    ::testing::Values(FullInstallCase{"SwitchModFolder", PathMode::SwitchModFolder, "EastWind", true, "EastWind\\"},
                      FullInstallCase{"Relative", PathMode::Relative, "EastWind", false, ""},
                      FullInstallCase{"EmptySwitchModFolder", PathMode::SwitchModFolder, "", false, "\\"}),
    [](const auto& info) { return std::string(info.param.name); });

// The dictionary line gives the name for the pictures. Without it the fixed parts remain: "#" and
// ".TGA" make "#.TGA", and "_INFO.TGA" stands alone.
TEST_F(InsertUnitTest, WithoutADictionaryLineTheCardsTakeTheEmptyName) {
    ModFolder mod(dir.Path() / "mod");
    ProgramFolder program(dir.Path() / "program", {"gauls"});
    InstallRequest request = UnitRequest(mod.Text(), program.Text(), {"gauls"});
    request.unitEntryLines = {"type x", "soldier a, 1", "soldier b"};
    ASSERT_EQ(InsertUnit(request, sink), InstallOutcome::Installed);
    // Both soldier lines are rewritten, each with its own event. What follows the name is kept, ",
    // 1" in the first and nothing in the second.
    EXPECT_EQ(sink.events[2], "rewrite 1: soldier    test_model, 1");
    EXPECT_EQ(sink.events[3], "rewrite 2: soldier    test_model");
    EXPECT_EQ(ReadBytes(mod.File("data/UI/units/gauls/#.TGA")), test::ExtractedCard(0));
    EXPECT_EQ(ReadBytes(mod.File("data/UI/unit_info/gauls/_INFO.TGA")), test::ExtractedInfo(0));
}

TEST_F(InsertUnitTest, ASecondInstallLogsAndBacksUpOnlyWhatItFound) {
    ModFolder mod(dir.Path() / "mod");
    ProgramFolder program(dir.Path() / "program", {});
    InstallRequest first = UnitRequest(mod.Text(), program.Text(), {});
    ASSERT_EQ(InsertUnit(first, sink), InstallOutcome::Installed);
    // Read between the two installs, because the second must back up the files as the first left
    // them, with the first unit already in them.
    const std::string unitListBetween = ReadBytes(mod.File(test::kModUnitList));
    const std::string namesBetween = ReadBytes(mod.File(test::kModNameFile));

    InstallRequest second = first;
    // Another type is needed, since a type the mod already has is refused. This entry has no
    // dictionary or soldier line, and the install goes through without them.
    second.unitEntryLines = {"type second"};
    second.modelName = "second_model";
    ASSERT_EQ(InsertUnit(second, sink), InstallOutcome::Installed);
    EXPECT_EQ(ReadBytes(program.Backup("export_descr_unit.txt")), unitListBetween);
    EXPECT_EQ(ReadBytes(program.Backup("export_units.txt")), namesBetween);
    // Two file names and not four: backup.info is written anew by each install and does not grow.
    EXPECT_EQ(ReadBytes(program.Backup("backup.info")), CrLfLines({"Backup info File. Morvex Unit Browser", DateToStr(),
                                                                   "export_descr_unit.txt", "export_units.txt"}));
    // The first install found no model in the mod, the second found the first's, of another name. The journal is
    // the second's: its copies are of the three text files as the first left them. Each install keeps its record of
    // what it added to them in the history.
    EXPECT_EQ(
        test::FilesUnder(program.BackupFolder()),
        (std::vector<std::string>{"backup.info", "export_descr_unit.txt", "export_units.txt", "history/0001/1.add",
                                  "history/0001/2.add", "history/0001/3.add", "history/0001/install.record",
                                  "history/0002/1.add", "history/0002/2.add", "history/0002/3.add",
                                  "history/0002/install.record", "install.journal", "install.journal.files/1.bak",
                                  "install.journal.files/2.bak", "install.journal.files/3.bak", "install.lock"}));
}

// A missing type has an outcome of its own, NoUnitType, apart from the Refused of other bad
// requests. A type line counts only if it starts in the first column and has a name left once the
// comment is cut off. In the second case a later line without a name is enough to turn the request
// down, although "type a" stands before it.
TEST_F(InsertUnitTest, NoTypeClosesTheDialogAndChangesNothing) {
    ModFolder mod(dir.Path() / "mod");
    ProgramFolder program(dir.Path() / "program", {"gauls"});
    // Taken of the folder that holds both mod and program, so a lock file, journal or backup left
    // behind by a refused install would show as well.
    const FileTree before = ReadFileTree(dir.Path());
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{"category x", "soldier a, 1"}, std::vector<std::string>{"type a", "TYPE  ; no name"},
          std::vector<std::string>{"  type indented"}}) {
        InstallRequest request = UnitRequest(mod.Text(), program.Text());
        request.unitEntryLines = lines;
        sink.events.clear();
        EXPECT_EQ(InsertUnit(request, sink), InstallOutcome::NoUnitType);
        EXPECT_EQ(sink.events,
                  std::vector<std::string>{Ansi("refused: Критическая ошибка: идентификатор \"type\" отсутствует.")});
    }
    EXPECT_EQ(ReadFileTree(dir.Path()), before);
}

// The unit list and the model file are Windows-1251: a character it lacks would reach the game as another one.
TEST_F(InsertUnitTest, ACharacterTheEightBitFilesCannotHoldIsRefusedBeforeAnyChangeAndNamed) {
    ModFolder mod(dir.Path() / "mod");
    ProgramFolder program(dir.Path() / "program", {"gauls", "romans_julii"});
    const FileTree before = ReadFileTree(dir.Path());
    const struct {
        const char* name;
        std::function<void(InstallRequest&)> change;
        std::string refusal;
    } cases[] = {
        {"macron in the unit entry", [](InstallRequest& r) { r.unitEntryLines.push_back("; Aichmētai"); },
         "refused: Ошибка: в поле \"Запись юнита\" есть символ \"ē\", которого нет в кодировке Windows-1251 файла "
         "data\\export_descr_unit.txt. Мод не изменён: замените символ в пакете и повторите установку."},
        {"Greek in the model entry", [](InstallRequest& r) { r.modelEntryLines.push_back("; Ἀσπιδ"); },
         "refused: Ошибка: в поле \"Запись модели\" есть символ \"Ἀ\", которого нет в кодировке Windows-1251 файла "
         "data\\descr_model_battle.txt. Мод не изменён: замените символ в пакете и повторите установку."},
        {"CJK in the switch-mod folder", [](InstallRequest& r) { r.switchModFolder = "步兵"; },
         "refused: Ошибка: в поле \"Папка мода\" есть символ \"步\", которого нет в кодировке Windows-1251 файла "
         "data\\descr_model_battle.txt. Мод не изменён: замените символ в пакете и повторите установку."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstallRequest request = UnitRequest(mod.Text(), program.Text());
        c.change(request);
        sink.events.clear();
        EXPECT_EQ(InsertUnit(request, sink), InstallOutcome::Refused);
        EXPECT_EQ(sink.events, std::vector<std::string>{c.refusal});
        EXPECT_EQ(ReadFileTree(dir.Path()), before);
    }
}

TEST_F(InsertUnitTest, DuplicateTypeIsRefusedWithItsLoneCarriageReturn) {
    const struct {
        const char* modLine;
        bool duplicate;
    } cases[] = {
        {"type test_unit", true},        {"type             test_unit   ; old", true},
        {"TYPE\ttest_unit", true},       {"type Test_Unit", false},
        {"  type test_unit", false},     {"type test_unit_2", false},
        {"dictionary test_unit", false}, {"type test_unit ; \xD1\xF2\xE0\xF0\xFB\xE9", true},
        {"\xD2type test_unit", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modLine);
        TempDir caseDir;
        ModFiles files;
        files.unitList = "; mod\r\n" + std::string(c.modLine) + "\r\ncategory x\r\n";
        ModFolder mod(caseDir.Path() / "mod", files);
        ProgramFolder program(caseDir.Path() / "program", {});
        const FileTree before = ReadFileTree(caseDir.Path());
        sink.events.clear();
        const InstallOutcome outcome = InsertUnit(UnitRequest(mod.Text(), program.Text(), {}), sink);
        if (!c.duplicate) {
            EXPECT_EQ(outcome, InstallOutcome::Installed);
            continue;
        }
        EXPECT_EQ(outcome, InstallOutcome::Refused);
        EXPECT_EQ(sink.events, std::vector<std::string>{
                                   Ansi("refused: Ошибка: юнит \"test_unit\" уже существует в этом моде. Повторная "
                                        "установка возможна только\rс применением суффикса. См. окно \"продвинутые "
                                        "опции\"")});
        EXPECT_EQ(ReadFileTree(caseDir.Path()), before);
    }
}

// The names are checked before the mod is read: the mod here has no unit list, which the duplicate check would meet.
TEST_F(InsertUnitTest, NamesThatReachOutsideTheirFolderAreRefusedBeforeTheModIsRead) {
    // If the names were checked later, these requests would end in the exception "File not found"
    // and not in a refusal.
    ModFiles files;
    files.unitList.reset();
    ModFolder mod(dir.Path() / "mod", files);
    ProgramFolder program(dir.Path() / "program", {"gauls"});
    // One tree serves for all the cases, since none of them may change anything.
    const FileTree before = ReadFileTree(dir.Path());
    const struct {
        const char* modelName;
        const char* dictionaryLine;
        const char* faction;
        const char* message;
    } cases[] = {
        {"models\\x", "dictionary d", "gauls",
         "refused: Ошибка: имя модели \"models\\x\" не годится: в нём не может быть знаков \\, / и :, и оно не "
         "может быть \".\" или \"..\". Юнит не внедрён, мод не изменён."},
        {"..", "dictionary d", "gauls",
         "refused: Ошибка: имя модели \"..\" не годится: в нём не может быть знаков \\, / и :, и оно не может быть "
         "\".\" или \"..\". Юнит не внедрён, мод не изменён."},
        {"m", "dictionary   ../../x  ; comment", "gauls",
         "refused: Ошибка: имя юнита в строке dictionary \"../../x\" не годится: в нём не может быть знаков \\, / и "
         ":, и оно не может быть \".\" или \"..\". Юнит не внедрён, мод не изменён."},
        {"m", "dictionary d", "c:gauls",
         "refused: Ошибка: имя фракции \"c:gauls\" не годится: в нём не может быть знаков \\, / и :, и оно не "
         "может быть \".\" или \"..\". Юнит не внедрён, мод не изменён."},
    };
    // Each case has one bad name among good ones, and the message must quote that name. The
    // dictionary name is quoted without the blanks and the comment around it: "dictionary
    // ../../x  ; comment" gives "../../x".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        InstallRequest request = UnitRequest(mod.Text(), program.Text(), {c.faction});
        request.modelName = c.modelName;
        request.unitEntryLines = {"type t", c.dictionaryLine, "soldier s, 1"};
        sink.events.clear();
        EXPECT_EQ(InsertUnit(request, sink), InstallOutcome::Refused);
        EXPECT_EQ(sink.events, std::vector<std::string>{Ansi(c.message)});
    }
    EXPECT_EQ(ReadFileTree(dir.Path()), before);
}

TEST_F(InsertUnitTest, MissingUnitListIsRefusedNamingIt) {
    ModFiles files;
    files.unitList.reset();
    ModFolder mod(dir.Path() / "mod", files);
    ProgramFolder program(dir.Path() / "program", {"gauls"});
    const FileTree before = ReadFileTree(dir.Path());
    EXPECT_EQ(InsertUnit(UnitRequest(mod.Text(), program.Text()), sink), InstallOutcome::Refused);
    EXPECT_EQ(sink.events, std::vector<std::string>{"refused: " + Ansi("Ошибка: в моде нет файла ") + mod.Text() +
                                                    Ansi("\\data\\export_descr_unit.txt, куда записываются юниты. "
                                                         "Проверьте, что выбрана папка мода. Юнит не внедрён, мод не "
                                                         "изменён.")});
    EXPECT_EQ(ReadFileTree(dir.Path()), before);
}

TEST_F(InsertUnitTest, MissingBackupFolderFailsWithInvalidFilenameBeforeTheModChanges) {
    ModFolder mod(dir.Path() / "mod");
    ProgramFolder program(dir.Path() / "program", {"gauls"}, {.backupFolder = false});
    const FileTree before = ReadFileTree(dir.Path());
    EXPECT_EQ(Failure(UnitRequest(mod.Text(), program.Text()), sink),
              "Ошибка: не удалось записать файл " + program.Text() +
                  "\\Backup\\export_descr_unit.txt (Invalid filename). Освободите место на диске или закройте "
                  "программу, которая держит этот файл (игру, редактор), и повторите.");
    EXPECT_EQ(sink.events, (std::vector<std::string>{"started", Ansi("status: Обработка данных юнита..."),
                                                     "rewrite 3: soldier    test_model, 40, 0, 1",
                                                     Ansi("status: Внесение изменений в export_descr_unit.txt...")}));
    EXPECT_EQ(ReadFileTree(dir.Path()), before);
}

// Checked before any change, so that an install never stops half-way for a file the mod lacks.
TEST_F(InsertUnitTest, ModFilesTheLaterStagesNeedAreCheckedBeforeAnyChange) {
    const std::string noNameFile =
        "refused: Ошибка: в моде нет файла export_units.txt (data\\text\\export_units.txt), куда записываются "
        "названия юнитов. Юнит не внедрён, мод не изменён.";
    const std::string notUnicode =
        "refused: Ошибка: файл export_units.txt (data\\text\\export_units.txt) не в кодировке UTF-16: он не "
        "начинается с метки FF FE. Юнит не внедрён, мод не изменён.";
    const std::string noModelFile =
        "refused: Ошибка: в моде нет файла descr_model_battle.txt (data\\descr_model_battle.txt), куда "
        "записываются модели. Юнит не внедрён, мод не изменён.";
    // For both files nullopt means that the mod does not have the file, while an empty string is a
    // file of 0 bytes.
    const struct {
        const char* name;
        std::optional<std::string> nameFile;
        std::optional<std::string> modelFile;
        std::string message;  // "" when the install goes through
    } cases[] = {
        {"no name file", std::nullopt, "m\r\n", noNameFile},
        {"an 8-bit name file", "{a}A\r\n", "m\r\n", notUnicode},
        {"two bytes that are not the mark", "\xFE\xFF", "m\r\n", notUnicode},
        {"UTF-8 with its mark", "\xEF\xBB\xBF{a}A", "m\r\n", notUnicode},
        {"no model file", test::SmallNameFile(), std::nullopt, noModelFile},
        {"both missing: the name file is named", std::nullopt, std::nullopt, noNameFile},
        {"an empty name file", "", "m\r\n", ""},
        {"a name file of one byte", "x", "m\r\n", ""},
        {"the mark alone", "\xFF\xFE", "m\r\n", ""},
    };
    // A name file of two bytes or more must begin with FF FE, so FE FF, the UTF-8 mark and plain
    // text are refused. With 0 bytes or 1 there is no room for a mark, and the install goes
    // through. When both files are absent, only the name file is reported, as it is checked first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each case, since the last three cases install and would leave their
        // changes to the next.
        TempDir caseDir;
        ModFiles files;
        // Assigning nullopt takes away the default content, so ModFolder is asked for a mod
        // without that file.
        files.nameFile = c.nameFile;
        files.modelFile = c.modelFile;
        ModFolder mod(caseDir.Path() / "mod", files);
        ProgramFolder program(caseDir.Path() / "program", {"gauls"});
        const FileTree before = ReadFileTree(caseDir.Path());
        sink.events.clear();
        const InstallOutcome outcome = InsertUnit(UnitRequest(mod.Text(), program.Text(), {"gauls"}), sink);
        if (c.message.empty()) {
            EXPECT_EQ(outcome, InstallOutcome::Installed);
            continue;
        }
        EXPECT_EQ(outcome, InstallOutcome::Refused);
        EXPECT_EQ(sink.events, std::vector<std::string>{Ansi(c.message.c_str())});
        // The refusal comes before the backup and the lock can leave a trace, so the program
        // folder is unchanged as well.
        EXPECT_EQ(ReadFileTree(caseDir.Path()), before);
    }
}

}  // namespace
}  // namespace morvex
