#pragma once
// The program's own settings, kept beside options.ini in MorvexUnitBrowser.ini (so a portable folder carries them):
// what a desktop program remembers of how it was left, as opposed to what the user set up. One key a setting, in
// Qt's INI form. A missing, unreadable or broken file means the defaults and never a box: losing where a window stood
// is no failure.
//
// Window state is kept by objectName: the window's size and place, the state of each of its splitters and the column
// widths of each of its lists, under "<window>/Geometry", "<window>/<splitter>" and "<window>/<list>.Columns". The
// install dialog's last chosen mod is "Form3/LastChosenMod", the interface language "Interface/Language".

#include <QSettings>
#include <QString>
#include <string>

class QWidget;

namespace morvex {

inline constexpr char kProgramSettingsFileName[] = "MorvexUnitBrowser.ini";

class ProgramSettings {
public:
    // The settings file beside the program in exeFolder.
    explicit ProgramSettings(const std::string& exeFolder);

    // The path of the settings file.
    QString Path() const { return settings_.fileName(); }
    // Readable and well-formed, or missing.
    bool Usable() const { return settings_.status() == QSettings::NoError; }

    // Gives the window what was kept of it: its geometry when keepGeometry (kept on a screen that is there), its
    // splitters' states and its lists' column widths. What was never kept stays as it is.
    void RestoreWindow(QWidget& window, bool keepGeometry) const;
    void SaveWindow(const QWidget& window, bool keepGeometry);

    // The folder of the mod last chosen in the install dialog, as the options name it; empty when none was.
    std::string LastChosenMod() const;
    void SetLastChosenMod(const std::string& folder);

    // "system", "ru" or "en"; "system" when the file has no valid choice.
    std::string Language() const;
    void SetLanguage(const std::string& choice);

private:
    QSettings settings_;
};

// The interface language kept beside the program in exeFolder, and a new choice of it.
std::string LanguageSetting(const std::string& exeFolder);
void SaveLanguageSetting(const std::string& exeFolder, const std::string& choice);

}  // namespace morvex
