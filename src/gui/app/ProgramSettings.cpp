#include "gui/app/ProgramSettings.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <QWidget>

#include "gui/widgets/AnsiText.h"
#include "gui/widgets/ScreenFit.h"
#include "platform/Paths.h"
#include "settings/InterfaceLanguage.h"

namespace morvex {

namespace {

QString Key(const QWidget& window, const QString& name) {
    return window.objectName() + QLatin1Char('/') + name;
}

QString ColumnsKey(const QWidget& window, const QTreeView& list) {
    return Key(window, list.objectName() + QStringLiteral(".Columns"));
}

}  // namespace

ProgramSettings::ProgramSettings(const std::string& exeFolder)
    : settings_(ToQString(ToNativePath(JoinPath(exeFolder, kProgramSettingsFileName))), QSettings::IniFormat) {}

void ProgramSettings::RestoreWindow(QWidget& window, bool keepGeometry) const {
    if (!Usable()) return;
    if (keepGeometry) {
        const QByteArray geometry = settings_.value(Key(window, QStringLiteral("Geometry"))).toByteArray();
        // Qt's own check puts a window kept on a screen that is gone onto one that is there.
        if (!geometry.isEmpty() && window.restoreGeometry(geometry)) {
            FitOnScreen(window);
            KeepOnScreen(window);
        }
    }
    for (QSplitter* splitter : window.findChildren<QSplitter*>()) {
        if (splitter->objectName().isEmpty()) continue;
        const QByteArray state = settings_.value(Key(window, splitter->objectName())).toByteArray();
        if (!state.isEmpty()) splitter->restoreState(state);
    }
    for (QTreeView* list : window.findChildren<QTreeView*>()) {
        if (list->objectName().isEmpty() || list->isHeaderHidden()) continue;
        const QByteArray state = settings_.value(ColumnsKey(window, *list)).toByteArray();
        if (!state.isEmpty()) list->header()->restoreState(state);
    }
}

void ProgramSettings::SaveWindow(const QWidget& window, bool keepGeometry) {
    // A broken file of someone's hand is left for them to see rather than written over.
    if (!Usable()) return;
    if (keepGeometry) settings_.setValue(Key(window, QStringLiteral("Geometry")), window.saveGeometry());
    for (const QSplitter* splitter : window.findChildren<QSplitter*>()) {
        if (!splitter->objectName().isEmpty())
            settings_.setValue(Key(window, splitter->objectName()), splitter->saveState());
    }
    for (const QTreeView* list : window.findChildren<QTreeView*>()) {
        if (list->objectName().isEmpty() || list->isHeaderHidden()) continue;
        settings_.setValue(ColumnsKey(window, *list), list->header()->saveState());
    }
    settings_.sync();
}

std::string ProgramSettings::LastChosenMod() const {
    if (!Usable()) return {};
    return ToUtf8(settings_.value(QStringLiteral("Form3/LastChosenMod")).toString());
}

void ProgramSettings::SetLastChosenMod(const std::string& folder) {
    if (!Usable()) return;
    settings_.setValue(QStringLiteral("Form3/LastChosenMod"), ToQString(folder));
    settings_.sync();
}

std::string ProgramSettings::Language() const {
    if (!Usable()) return kLanguageSystem;
    const std::string choice = settings_.value(QStringLiteral("Interface/Language")).toString().toStdString();
    if (choice == kLanguageRussian || choice == kLanguageEnglish) return choice;
    return kLanguageSystem;
}

void ProgramSettings::SetLanguage(const std::string& choice) {
    if (!Usable()) return;
    settings_.setValue(QStringLiteral("Interface/Language"), QString::fromStdString(choice));
    settings_.sync();
}

std::string LanguageSetting(const std::string& exeFolder) {
    return ProgramSettings(exeFolder).Language();
}

void SaveLanguageSetting(const std::string& exeFolder, const std::string& choice) {
    ProgramSettings(exeFolder).SetLanguage(choice);
}

}  // namespace morvex
