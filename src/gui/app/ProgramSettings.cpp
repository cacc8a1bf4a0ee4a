#include "gui/app/ProgramSettings.h"

#include <QSettings>

#include "gui/widgets/AnsiText.h"
#include "platform/Paths.h"
#include "settings/InterfaceLanguage.h"

namespace morvex {

namespace {

const char kSettingsFileName[] = "MorvexUnitBrowser.ini";
const char kLanguageKey[] = "Interface/Language";

QString SettingsPath(const std::string& exeFolder) {
    return ToQString(ToNativePath(JoinPath(exeFolder, kSettingsFileName)));
}

}  // namespace

std::string LanguageSetting(const std::string& exeFolder) {
    const QSettings settings(SettingsPath(exeFolder), QSettings::IniFormat);
    const std::string choice = settings.value(QLatin1String(kLanguageKey)).toString().toStdString();
    if (choice == kLanguageRussian || choice == kLanguageEnglish) return choice;
    return kLanguageSystem;
}

void SaveLanguageSetting(const std::string& exeFolder, const std::string& choice) {
    QSettings settings(SettingsPath(exeFolder), QSettings::IniFormat);
    settings.setValue(QLatin1String(kLanguageKey), QString::fromStdString(choice));
    settings.sync();
}

}  // namespace morvex
