// `morvex` in both interface languages: the core's messages in English with --lang en or an English system, as
// written (Russian) with --lang ru, a system with no language or a Russian one; and the same mod after an install in
// either.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "support/CliProgram.h"
#include "support/FileBytes.h"
#include "support/ModFolder.h"
#include "support/TempDir.h"

namespace morvex::test {
namespace {

const char kEnglishNoNameFile[] = "Error: the mod has no export_units.txt";
const char kRussianNoNameFile[] = "Ошибка: в моде нет файла export_units.txt";

class CliLanguage : public testing::Test {
protected:
    CliLanguage() : program_(dir_.Path() / "program") {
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

TEST_F(CliLanguage, CheckSpeaksTheLanguageOfTheOption) {
    ModFiles files;
    files.nameFile.reset();
    ModFolder mod(Mod(), files);
    const std::string english = CheckMessages(program_, PackagePath(), Mod().string(), {"--lang", "en"});
    EXPECT_NE(english.find(kEnglishNoNameFile), std::string::npos) << english;
    const std::string russian = CheckMessages(program_, PackagePath(), Mod().string(), {"--lang", "ru"});
    EXPECT_NE(russian.find(kRussianNoNameFile), std::string::npos) << russian;
}

TEST_F(CliLanguage, ADamagedTranslationIsNamedAndTheMessagesStayRussian) {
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

TEST_F(CliLanguage, CheckFollowsTheSystemsLanguage) {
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

TEST_F(CliLanguage, ListShowAndHistoryRunInEitherLanguage) {
    for (const char* language : {"ru", "en"}) {
        SCOPED_TRACE(language);
        const CliResult list = program_.Run({"list", dir_.Path().string(), "--lang", language});
        EXPECT_EQ(list.status, 0) << list.err;
        EXPECT_NE(list.out.find("unit.morvex"), std::string::npos);
        const CliResult show = program_.Run({"show", PackagePath(), "--lang", language});
        EXPECT_EQ(show.status, 0) << show.err;
        EXPECT_NE(show.out.find("Unit:"), std::string::npos);
        const CliResult history = program_.Run({"history", "--lang", language});
        EXPECT_EQ(history.status, 0) << history.err;
    }
    const CliResult bad = program_.Run({"history", "--lang", "fr"});
    EXPECT_EQ(bad.status, 2);
}

TEST_F(CliLanguage, AnInstallLeavesTheSameModInEitherLanguage) {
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
