#include "gui/app/InterfaceTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "gui/widgets/AnsiText.h"
#include "platform/Paths.h"
#include "platform/SystemLanguage.h"
#include "platform/Translation.h"
#include "settings/InterfaceLanguage.h"

namespace morvex {

namespace {

QTranslator& ProgramTranslator() {
    static QTranslator translator;
    return translator;
}
QTranslator& QtTranslator() {
    static QTranslator translator;
    return translator;
}

std::string TranslateThroughQt(const char* context, const char* utf8) {
    return QCoreApplication::translate(context, utf8).toStdString();
}

// Beside the program first, so that the shipped folder is self-contained; Qt's own folder for a build run in place.
bool LoadQtTranslation(QTranslator& translator, const QString& language, const QString& folder) {
    const QString name = QStringLiteral("qtbase_") + language;
    return translator.load(name, folder) || translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

std::string ApplyInterfaceLanguage(const std::string& exeFolder, const std::string& choice) {
    // The same system language as `morvex` reads, so that the two programs agree on one system.
    const std::string language = InterfaceLanguageFor(choice, SystemLanguageName());
    const QString folder = ToQString(ToNativePath(JoinPath(exeFolder, "translations")));
    QCoreApplication::removeTranslator(&ProgramTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    const QString name = QString::fromStdString(language);
    if (LoadQtTranslation(QtTranslator(), name, folder)) QCoreApplication::installTranslator(&QtTranslator());
    // Russian is the language the texts are written in: it needs no translation of the program's own.
    if (language != kLanguageRussian && ProgramTranslator().load(QStringLiteral("morvex_") + name, folder))
        QCoreApplication::installTranslator(&ProgramTranslator());
    SetTranslator(TranslateThroughQt);
    return language;
}

}  // namespace morvex
