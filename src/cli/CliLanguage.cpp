#include "cli/CliLanguage.h"

#include "cli/Terminal.h"
#include "platform/FileSystem.h"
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

void UseInterfaceLanguage(const std::string& choice, const std::string& exeFolder) {
    const std::string language = InterfaceLanguageFor(choice, SystemLanguageName());
    if (language == kLanguageRussian) {
        SetTranslator(nullptr);
        return;
    }
    // Without its file the program still works, in the language its texts are written in.
    const std::string path = JoinPath(JoinPath(exeFolder, "translations"), "morvex_" + language + ".qm");
    if (!Translations().Load(path) && FileExists(path))
        PrintErrorLine("morvex: the translation " + path +
                       " cannot be read; messages stay in Russian (install the program again to mend it)");
    SetTranslator(TranslateFromFile);
}

}  // namespace morvex::cli
