#pragma once
// The settings dialog: the unit library folder (the text of Edit1) and the list of target mods (the rows of
// ListView1). It reads the options file while it is created and writes it only on "Закрыть"; the other windows read
// the settings from its controls whenever they need them. ComboBox1 chooses the interface language, which is kept in
// the program's own settings file and applied as soon as it is chosen.
//
// Its controls, in the order a user meets them:
//   Edit1           the unit library folder, typed or picked in ShellTreeView1 under it
//   ShellTreeView1  the desktop's folders, to pick the library folder from
//   ListView1       the target mods: a row for each, its name (editable in place) and its folder
//   ShellTreeView2  the desktop's folders, to pick a mod's folder from; it follows the mod chosen in ListView1
//   Edit2           the folder of the mod to add (caption Label2)
//   Edit3           the name of the mod to add (caption Label1)
//   BitBtn1         the waste bin: takes the selected row out of ListView1
//   Button2         "<< Добавить": adds the mod of Edit3 and Edit2 to ListView1
//   ComboBox1       the interface language (caption Label3)
//   Button1         "Закрыть": saves the options file and closes the dialog

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

class QTreeWidgetItem;

#include "settings/OptionsFile.h"

namespace Ui {
class TForm2;
}

namespace morvex {

class TForm2 : public QDialog {
    Q_OBJECT

public:
    // optionsPath is the options file beside the program.
    explicit TForm2(std::string optionsPath, QWidget* parent = nullptr);
    ~TForm2() override;

    std::string LibraryFolder() const;
    std::vector<ModEntry> ModList() const;

    // Handlers.
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
    void ShellTreeView1Change(const std::string& path);
    void ShellTreeView2Change(const std::string& path);
    // The interface language chosen: kept in the program's settings and applied to every open window at once.
    void ComboBox1Change(int index);

    // Centred on the screen each time it is shown, with its trees opened at the folders it holds.
    void setVisible(bool visible) override;

protected:
    // Every way of closing the dialog (its title bar's button, Alt+F4, Esc) does what "Закрыть" does: it saves, and
    // a save that fails leaves the dialog open.
    void reject() override;
    // Enter does not close the dialog: it has no default button, and Enter in a field means nothing else.
    void keyPressEvent(QKeyEvent* event) override;
    // A new interface language: the window shows its texts again in it.
    void changeEvent(QEvent* event) override;

private:
    // The window's controls, as its definition makes them; other code goes through the window's own methods.
    std::unique_ptr<Ui::TForm2> ui;

    void AddModRow(const ModEntry& mod);
    // The lower tree follows the mod chosen in the list.
    void ShowModFolder(const QTreeWidgetItem* row);

    std::string optionsPath_;
    std::string exeFolder_;
};

extern TForm2* Form2;

}  // namespace morvex
