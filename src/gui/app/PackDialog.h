#pragma once
// The pack dialog: makes a package of a unit that one of the configured mods holds. The user picks the mod and the
// unit, fills in the package's texts, reads what the packer found, and chooses where to save. The core's PackUnit
// does the work, off the GUI thread; the dialog only gathers the choices and shows what the core tells.
//
// Controls: ModBox (the mods of the options), UnitBox (the units of the mod's unit list), TitleEdit, SourceModEdit,
// UnitAuthorEdit, PackAuthorEdit, UnitVersionEdit, CommentEdit, PreviewList (what the packer found), StatusLine,
// PackButton ("Создать пакет...", asks where to save), CloseButton.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "pack/ModUnitList.h"
#include "settings/OptionsFile.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace morvex {

class PackDialog : public QDialog {
    Q_OBJECT

public:
    // mods: the options' mods with their folders made whole; libraryFolder: where the save dialog opens.
    PackDialog(std::vector<ModEntry> mods, std::string libraryFolder, QWidget* parent = nullptr);

    // Handlers.
    void ModBoxChange(int index);
    void UnitBoxChange(int index);
    void PackButtonClick();

    bool Packing() const { return packing_; }

signals:
    // A package was written at this path (a program text).
    void packed(const QString& path);

protected:
    void reject() override;

private:
    void BuildLook();
    QString AskWhereToSave(const std::string& dictName) const;
    void SetStatus(const std::string& text);

    std::vector<ModEntry> mods_;
    std::string libraryFolder_;
    std::vector<ListedUnit> units_;
    bool packing_ = false;

    QComboBox* ModBox;
    QComboBox* UnitBox;
    QLineEdit* TitleEdit;
    QLineEdit* SourceModEdit;
    QLineEdit* UnitAuthorEdit;
    QLineEdit* PackAuthorEdit;
    QLineEdit* UnitVersionEdit;
    QLineEdit* CommentEdit;
    QListWidget* PreviewList;
    QLabel* StatusLine;
    QPushButton* PackButton;
    QPushButton* CloseButton;
};

}  // namespace morvex
