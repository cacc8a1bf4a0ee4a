// `morvex` in both interface languages: its own texts and the core's messages in English with --lang en or an
// English system, as written (Russian) with --lang ru, a system with no language or a Russian one; and the same mod
// after an install in either.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/CliProgram.h"
#include "support/FileBytes.h"
#include "support/ModFolder.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

const char kEnglishNoNameFile[] = "Error: the mod has no export_units.txt";
const char kRussianNoNameFile[] = "Ошибка: в моде нет файла export_units.txt";

class CliLanguageTest : public testing::Test {
protected:
    CliLanguageTest() : program_(dir_.Path() / "program") {
        std::filesystem::copy(MORVEX_TRANSLATIONS, program_.Path() / "translations",
                              std::filesystem::copy_options::recursive);
        Package(UnitPackage()).Save(PackagePath());
    }
    std::string PackagePath() const { return (dir_.Path() / "unit.morvex").string(); }
    std::filesystem::path Mod() const { return dir_.Path() / "mods" / "EastWind"; }

    static std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(folder).generic_string()] = ReadBytes(entry.path().string());
        }
        return files;
    }

    TempDir dir_;
    CliProgram program_;
};

// A mod without its name file: the check's finding is one of the core's messages.
std::string CheckMessages(const CliProgram& program, const std::string& package, const std::string& mod,
                          const std::vector<std::string>& options) {
    std::vector<std::string> arguments{"check", package, "--mod", mod};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const CliResult result = program.Run(arguments);
    EXPECT_EQ(result.status, 1) << result.err;
    return result.out;
}

TEST_F(CliLanguageTest, CheckSpeaksTheLanguageOfTheOption) {
    ModFiles files;
    files.nameFile.reset();
    ModFolder mod(Mod(), files);
    const std::string english = CheckMessages(program_, PackagePath(), Mod().string(), {"--lang", "en"});
    EXPECT_NE(english.find(kEnglishNoNameFile), std::string::npos) << english;
    const std::string russian = CheckMessages(program_, PackagePath(), Mod().string(), {"--lang", "ru"});
    EXPECT_NE(russian.find(kRussianNoNameFile), std::string::npos) << russian;
}

TEST_F(CliLanguageTest, ADamagedTranslationIsNamedAndTheMessagesStayRussian) {
    ModFiles files;
    files.nameFile.reset();
    ModFolder mod(Mod(), files);
    const std::string qm = (program_.Path() / "translations" / "morvex_en.qm").string();
    WriteBytes(qm, ReadBytes(qm).substr(0, 100));
    const CliResult result = program_.Run({"check", PackagePath(), "--mod", Mod().string(), "--lang", "en"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("morvex_en.qm cannot be read"), std::string::npos) << result.err;
    EXPECT_NE(result.out.find(kRussianNoNameFile), std::string::npos) << result.out;
}

#ifndef _WIN32
// The language variables of the process, set for one case and put back after it.
class SystemLanguage {
public:
    explicit SystemLanguage(const char* value) {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            unsetenv(name);
        }
        if (value != nullptr) setenv("LANG", value, 1);
    }
    ~SystemLanguage() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(CliLanguageTest, CheckFollowsTheSystemsLanguage) {
    ModFiles files;
    files.nameFile.reset();
    ModFolder mod(Mod(), files);
    const struct {
        const char* system;  // nullptr: no language set at all
        const char* expected;
    } cases[] = {
        {"de_DE.UTF-8", kEnglishNoNameFile}, {"en_US.UTF-8", kEnglishNoNameFile}, {"uk_UA.UTF-8", kRussianNoNameFile},
        {"ru_RU.UTF-8", kRussianNoNameFile}, {"C", kRussianNoNameFile},           {nullptr, kRussianNoNameFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system ? c.system : "no language");
        const SystemLanguage system(c.system);
        const std::string said = CheckMessages(program_, PackagePath(), Mod().string(), {});
        EXPECT_NE(said.find(c.expected), std::string::npos) << said;
    }
}
#endif

// True when the text holds a Cyrillic letter (its UTF-8 starts with D0 to D3) other than in the packer version of
// the format, which the package list shows as the format names it, in every language.
bool HasCyrillic(std::string text) {
    const std::string packerVersion = "0.1 альфа";
    for (std::size_t at = text.find(packerVersion); at != std::string::npos; at = text.find(packerVersion))
        text.erase(at, packerVersion.size());
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;
    });
}

// Each command's own labels, headings and help in the language asked for, with the core's messages beside them in
// the same one. The package and the mod have Latin names only, so an English screen has no Cyrillic but the format's
// packer version.
TEST_F(CliLanguageTest, EachCommandSpeaksOneLanguage) {
    const struct {
        const char* language;
        std::vector<std::string> list, show, check, install, history, help, commandHelp;
    } cases[] = {
        {"ru",
         {"Файл", "Версия упаковщика", "Фракции"},
         {"Юнит:", "Исходный мод:", "Скелет:", "Запись модели:", "Названия юнита:"},
         {"Мод: ", "Файлы, которые внедрение изменит или создаст", "Внедрение пройдёт."},
         {"Внедрение завершено.", "Юнит внедрен успешно"},
         {"№", "Имя юнита", "Состояние", "внедрено", "Записей: 1 в "},
         {"Запуск: morvex", "Команды:", "Показать эту справку и выйти", "Вернуть мод последнего внедрения"},
         {"Запуск: morvex install", "Аргументы:", "ОБЯЗАТЕЛЕН", "Папка, в которой лежит мод"}},
        {"en",
         {"File", "Packer version", "Factions"},
         {"Unit:", "Source mod:", "Skeleton:", "Model entry:", "Unit names:"},
         {"Mod: ", "Files the install would change or create", "The install would go through."},
         {"Install finished.", "The unit was installed successfully"},
         {"Id", "Title", "State", "installed", "1 records in "},
         {"Usage: morvex", "Subcommands:", "Print this help message and exit", "Put the mod of the last install back"},
         {"Usage: morvex install", "Positionals:", "REQUIRED", "The mod's folder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const CliProgram program(dir_.Path() / c.language);
        std::filesystem::copy(MORVEX_TRANSLATIONS, program.Path() / "translations",
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(Mod());
        ModFolder mod(Mod());
        const std::vector<std::string> lang{"--lang", c.language};
        const auto run = [&](std::vector<std::string> arguments) {
            arguments.insert(arguments.end(), lang.begin(), lang.end());
            return program.Run(arguments);
        };
        const struct {
            const char* what;
            CliResult result;
            const std::vector<std::string>& says;
        } runs[] = {
            {"list", run({"list", dir_.Path().string()}), c.list},
            {"show", run({"show", PackagePath()}), c.show},
            {"check", run({"check", PackagePath(), "--mod", Mod().string()}), c.check},
            {"install", run({"install", PackagePath(), "--mod", Mod().string()}), c.install},
            {"history", run({"history"}), c.history},
            {"--help", run({"--help"}), c.help},
            {"install --help", run({"install", "--help"}), c.commandHelp},
        };
        for (const auto& r : runs) {
            SCOPED_TRACE(r.what);
            EXPECT_EQ(r.result.status, 0) << r.result.err;
            for (const std::string& label : r.says) {
                EXPECT_NE(r.result.out.find(label), std::string::npos) << r.result.out;
            }
            if (std::string(c.language) == "en") {
                EXPECT_FALSE(HasCyrillic(r.result.out + r.result.err)) << r.result.out << r.result.err;
            }
        }
    }
    const CliResult bad = program_.Run({"history", "--lang", "fr"});
    EXPECT_EQ(bad.status, 2);
}

// Messages of the command line itself and of its parser, in either language.
TEST_F(CliLanguageTest, MessagesAndUsageErrorsFollowTheLanguage) {
    const std::string missing = (dir_.Path() / "no such mod").string();
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* russian;
        const char* english;
    } cases[] = {
        {{"install", PackagePath(), "--mod", missing}, 1, "Нет такой папки мода: ", "No such mod folder: "},
        {{"restore"}, 1, "Нечего возвращать: в ", "Nothing to restore: there is no install journal in "},
        {{"uninstall", "7"}, 1, "В истории нет внедрения 0007", "No install 0007 in the history"},
        {{"install", PackagePath()},
         2,
         "укажите мод: --mod FOLDER или --mod-name NAME (см. morvex install --help)",
         "give the mod as --mod FOLDER or --mod-name NAME (see morvex install --help)"},
        {{"list"},
         2,
         "не указан обязательный параметр FOLDER (см. morvex list --help)",
         "FOLDER is required (see morvex list --help)"},
        {{"restore", "a", "b"}, 2, "лишние аргументы: ", "The following arguments were not expected: "},
        {{"install", PackagePath(), "--mod", "m", "--mod-name", "n"},
         2,
         "--mod нельзя указывать вместе с --mod-name",
         "--mod excludes --mod-name"},
        {{"frobnicate"},
         2,
         "нет команды \"frobnicate\" (см. morvex --help)",
         "no command \"frobnicate\" (see morvex --help)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        for (const char* language : {"ru", "en"}) {
            std::vector<std::string> arguments = c.arguments;
            arguments.insert(arguments.end(), {"--lang", language});
            const CliResult result = program_.Run(arguments);
            EXPECT_EQ(result.status, c.status) << result.err;
            const char* expected = std::string(language) == "ru" ? c.russian : c.english;
            EXPECT_NE(result.err.find(expected), std::string::npos) << language << ": " << result.err;
        }
    }
}

TEST_F(CliLanguageTest, AnInstallLeavesTheSameModInEitherLanguage) {
    std::map<std::string, std::string> mods[2];
    const char* languages[] = {"ru", "en"};
    for (int i = 0; i < 2; ++i) {
        // A program that has installed nothing, into the same mod as it was.
        const CliProgram program(dir_.Path() / languages[i]);
        std::filesystem::copy(MORVEX_TRANSLATIONS, program.Path() / "translations",
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(Mod());
        ModFolder mod(Mod());
        const CliResult result =
            program.Run({"install", PackagePath(), "--mod", Mod().string(), "--lang", languages[i]});
        ASSERT_EQ(result.status, 0) << result.out << result.err;
        mods[i] = Files(Mod());
    }
    EXPECT_EQ(mods[0], mods[1]);
}

}  // namespace
}  // namespace morvex::test
