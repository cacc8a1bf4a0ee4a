#pragma once
// Puts the windows of a test into English for as long as it lives, from the translations the build made, copied
// beside the test's program as the build puts them beside the real one; Russian again afterwards.

#include <filesystem>

#include "gui/app/InterfaceTranslation.h"
#include "platform/Translation.h"
#include "settings/InterfaceLanguage.h"

namespace morvex::test {

class EnglishInterface {
public:
    explicit EnglishInterface(std::filesystem::path program) : program_(std::move(program)) {
        std::filesystem::copy(MORVEX_TRANSLATIONS, program_ / "translations",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        ApplyInterfaceLanguage(program_.string(), kLanguageEnglish);
    }
    ~EnglishInterface() {
        ApplyInterfaceLanguage(program_.string(), kLanguageRussian);
        SetTranslator(nullptr);
    }
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;

private:
    std::filesystem::path program_;
};

}  // namespace morvex::test
