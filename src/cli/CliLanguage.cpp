#include "cli/CliLanguage.h"

#include "package/ProgramState.h"
#include "platform/Paths.h"
#include "platform/SystemLanguage.h"
#include "platform/Translation.h"
#include "platform/TranslationFile.h"
#include "settings/InterfaceLanguage.h"

namespace morvex::cli {

namespace {

TranslationFile& Translations() {
    static TranslationFile file;
    return file;
}

std::string TranslateFromFile(const char* context, const char* utf8) {
    const std::string* found = Translations().Find(context, utf8);
    return found != nullptr ? *found : std::string(utf8);
}

}  // namespace

void UseInterfaceLanguage(const std::string& choice) {
    const std::string language = InterfaceLanguageFor(choice, SystemLanguageName());
    if (language == kLanguageRussian) {
        SetTranslator(nullptr);
        return;
    }
    // Without its file the program still works, in the language its texts are written in.
    Translations().Load(JoinPath(JoinPath(ExeFolder, "translations"), "morvex_" + language + ".qm"));
    SetTranslator(TranslateFromFile);
}

}  // namespace morvex::cli
