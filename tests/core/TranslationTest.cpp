// The interface language: which language a system gets, the core's texts through the programs' translator, and the
// mod's bytes that stay the same in every language.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "install/InsertUnit.h"
#include "install/InstallTexts.h"
#include "settings/InterfaceLanguage.h"
#include "support/FileBytes.h"
#include "support/InstallFixture.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"
#include "support/TempDir.h"

namespace morvex {
namespace {

TEST(InterfaceLanguageTest, RussianForItsNeighboursAndNoLanguageEnglishForTheRest) {
    const struct {
        const char* system;
        const char* language;
    } cases[] = {
        {"ru_RU.UTF-8", "ru"}, {"ru-RU", "ru"},   {"RU", "ru"},          {"uk_UA", "ru"}, {"be-BY", "ru"},
        {"C", "ru"},           {"C.UTF-8", "ru"}, {"POSIX", "ru"},       {"", "ru"},      {"en_US.UTF-8", "en"},
        {"en-GB", "en"},       {"de_DE", "en"},   {"ja_JP.UTF-8", "en"}, {"pl", "en"},    {"zh-Hans-CN", "en"},
        {"rus", "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(InterfaceLanguageOf(c.system), c.language) << c.system;
}

TEST(InterfaceLanguageTest, AChoiceOverridesTheSystemAndAnUnknownOneFollowsIt) {
    EXPECT_EQ(InterfaceLanguageFor("en", "ru_RU"), "en");
    EXPECT_EQ(InterfaceLanguageFor("ru", "de_DE"), "ru");
    EXPECT_EQ(InterfaceLanguageFor("system", "de_DE"), "en");
    EXPECT_EQ(InterfaceLanguageFor("fr", "ru_RU"), "ru");
    EXPECT_EQ(InterfaceLanguageFor("", "en_US"), "en");
}

// Stands in for a translation into another language: every text it is asked for comes back marked.
std::string MarkedTranslation(const char*, const char* utf8) {
    return std::string("[en] ") + utf8;
}

class TranslatedCoreTest : public testing::Test {
protected:
    ~TranslatedCoreTest() override { SetTranslator(nullptr); }

    // Every file under the folder, by its path inside it.
    static std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(folder).generic_string()] =
                    test::ReadBytes(entry.path().string());
        }
        return files;
    }

    test::TempDir dir;
};

TEST_F(TranslatedCoreTest, TextsGoThroughTheTranslatorBeforeTheirPlacesAreFilled) {
    SetTranslator(MarkedTranslation);
    EXPECT_EQ(InstallText(installtext::kNoSuchRecord, "7"),
              FixedText("[en] Ошибка: в истории нет установки 7. Ничего не изменено."));
    // The comment line written into the unit list is never translated.
    EXPECT_EQ(FixedText(installtext::kUnitListComment), FixedText(";;; Юнит внедрен с помощью Morvex Unit Browser"));
    SetTranslator(nullptr);
    EXPECT_EQ(InstallText(installtext::kNoSuchRecord, "7"),
              FixedText("Ошибка: в истории нет установки 7. Ничего не изменено."));
}

TEST_F(TranslatedCoreTest, AnInstallWritesTheSameModAndBackupBytesInEveryLanguage) {
    std::map<std::string, std::string> mods[2], backups[2];
    std::vector<std::string> statuses[2];
    for (int translated = 0; translated < 2; ++translated) {
        SetTranslator(translated ? MarkedTranslation : nullptr);
        // The same folders each time: the journal names them.
        const auto root = dir.Path() / "run";
        std::filesystem::remove_all(root);
        test::ModFolder mod(root / "mod");
        test::ProgramFolder program(root / "program", {"gauls", "romans_julii"});
        test::RecordingInstallSink sink;
        ASSERT_EQ(InsertUnit(test::UnitRequest(mod.Text(), program.Text()), sink), InstallOutcome::Installed);
        mods[translated] = Files(mod.Path());
        // The log holds the day of the install; the rest of it is the language-free header and the files.
        backups[translated] = Files(program.BackupFolder());
        statuses[translated] = sink.events;
    }
    EXPECT_EQ(mods[0], mods[1]);
    ASSERT_EQ(backups[0].size(), backups[1].size());
    for (const auto& [name, bytes] : backups[0]) {
        if (name == "backup.info") continue;
        EXPECT_EQ(bytes, backups[1][name]) << name;
    }
    EXPECT_EQ(backups[0]["backup.info"].substr(0, 40), backups[1]["backup.info"].substr(0, 40));
    // The status line did speak the other language.
    EXPECT_NE(statuses[0], statuses[1]);
}

}  // namespace
}  // namespace morvex
