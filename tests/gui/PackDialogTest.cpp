// The pack dialog driven as a user drives it: a unit installed into the sample mod from the window is packed back
// out of it, the library lists the new package at once, and the package is the one the command line's pack makes.

#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "CardPictures.h"
#include "Controls.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "SampleMod.h"
#include "SampleUnits.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit3.h"
#include "gui/widgets/AnsiText.h"
#include "mod/UnitEntry.h"
#include "pack/PackUnit.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

class PackDialogTest : public ProgramWindows {
protected:
    PackDialogTest() { fs::create_directories(Program() / "Backup"); }

    fs::path Mod() const { return dir.Path() / "mods" / "SampleMod"; }

    // The first sample unit, installed into the sample mod through the install dialog.
    void InstallSampleUnit() {
        sample = sample::SamplePackages(sample::CardArt::Plain).front();
        sample::WriteSampleMod(Mod());
        Package(sample.content).Save(fs::path(Library()) / "a.morvex");
        WriteOptions(Library(), {{"Sample Mod", Mod().string()}});
        Start();
        QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
        list->setCurrentItem(list->topLevelItem(0));
        ModalHook hook([](QDialog& dialog) {
            if (&dialog == Form3) Control<QPushButton>(*Form3, "BitBtn2")->click();
        });
        Control<QToolButton>(*Form1, "SpeedButton2")->click();
        ASSERT_EQ(BoxTexts(),
                  std::vector<std::string>{"Юнит внедрен успешно\r\rМод: \"Sample Mod\" (" + Mod().string() + ")."});
        boxes->Clear();
    }

    // Opens the pack dialog from the toolbar; act runs in it, and the save dialog is answered as it opens.
    void Pack(const std::function<void(QDialog&)>& act) {
        ModalHook hook([&](QDialog& dialog) {
            if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
                // Saved as the dialog offers it: in the library, under the unit's dictionary name.
                static_cast<QDialog*>(save)->done(QDialog::Accepted);
                return;
            }
            if (dialog.objectName() == QStringLiteral("PackDialog")) {
                act(dialog);
                QLabel* line = dialog.findChild<QLabel*>(QStringLiteral("StatusLine"));
                status = line->text().toStdString();
                statusReadAs = QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name).toStdString();
                for (QListWidget* preview : dialog.findChildren<QListWidget*>(QStringLiteral("PreviewList")))
                    for (int i = 0; i < preview->count(); ++i)
                        previewRows.push_back(preview->item(i)->text().toStdString());
            }
        });
        Form1->findChild<QToolButton*>(QStringLiteral("SpeedButton7"))->click();
        shown = hook.Shown();
    }

    static int RowOf(QComboBox* box, const std::string& start) {
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).toStdString().rfind(start, 0) == 0) return i;
        }
        return -1;
    }

    sample::SamplePackage sample;
    std::string status;
    // What assistive technology reads on the status line.
    std::string statusReadAs;
    std::vector<std::string> previewRows;
    std::vector<QString> shown;
};

TEST_F(PackDialogTest, PacksTheInstalledUnitAsTheCommandLineDoesAndTheLibraryListsIt) {
    InstallSampleUnit();
    const std::string unitType = UnitTypeOf(sample.content.unitEntryLines);
    const std::string packedName = DictNameOf(sample.content.unitEntryLines) + ".morvex";
    const std::string output = (fs::path(Library()) / packedName).string();
    Pack([&](QDialog& dialog) {
        auto* units = dialog.findChild<QComboBox*>(QStringLiteral("UnitBox"));
        const int row = RowOf(units, unitType + " (");
        ASSERT_GE(row, 0) << "the unit is offered";
        units->setCurrentIndex(row);
        emit units->activated(row);
        dialog.findChild<QLineEdit*>(QStringLiteral("PackAuthorEdit"))->setText(QStringLiteral("Квинт"));
        dialog.findChild<QPushButton*>(QStringLiteral("PackButton"))->click();
    });

    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("PackDialog"), QStringLiteral("PackSaveDialog")}));
    EXPECT_TRUE(boxes->Boxes().empty()) << BoxTexts().front();
    EXPECT_NE(status.find(packedName), std::string::npos) << status;
    EXPECT_EQ(statusReadAs, status);
    // The preview named the factions before anything was written.
    for (const auto& cardSet : sample.content.cardSets) {
        bool named = false;
        for (const std::string& row : previewRows) named = named || row == "Фракция " + cardSet.name;
        EXPECT_TRUE(named) << cardSet.name;
    }

    // What the command line's pack writes with the same texts.
    PackLabels labels;
    labels.sourceMod = "Sample Mod";
    labels.packAuthor = "Квинт";
    const std::string expected = dir.File("expected.morvex");
    PackUnit(Mod().string(), unitType, labels, expected);
    EXPECT_EQ(FileBytes(output), FileBytes(expected));

    // The library shows the new package, selected.
    const QList<QTreeWidgetItem*> selected = Control<QTreeWidget>(*Form1, "LV1")->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front()->text(0).toStdString(), packedName);
    EXPECT_EQ(Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount(), 2);
}

// The history tells where a package's unit is: its row is marked and the details name the mod and the date.
TEST_F(PackDialogTest, AnInstalledPackageIsMarkedAndItsDetailsNameTheMod) {
    InstallSampleUnit();
    const QTreeWidgetItem* row = Control<QTreeWidget>(*Form1, "LV1")->topLevelItem(0);
    EXPECT_NE(row->toolTip(0).toStdString().find("Sample Mod"), std::string::npos) << row->toolTip(0).toStdString();
    const std::string details = Form1->findChild<QLabel*>(QStringLiteral("InstalledInLabel"))->text().toStdString();
    EXPECT_EQ(details.rfind("Внедрён в моды: \"Sample Mod\" (", 0), 0u) << details;

    // Another package of the library is installed nowhere.
    SavePackage(fs::path(Library()) / "b.morvex");
    Form1->Rescan();
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_TRUE(Control<QTreeWidget>(*Form1, "LV1")->topLevelItem(1)->toolTip(0).isEmpty());
    EXPECT_EQ(Form1->findChild<QLabel*>(QStringLiteral("InstalledInLabel"))->text().toStdString(),
              "Не внедрён ни в один мод.");
}

TEST_F(PackDialogTest, AUnitTheModCannotPackNamesWhatIsMissingAndWritesNothing) {
    InstallSampleUnit();
    fs::remove_all(Mod() / "data" / "models_unit");
    bool packEnabled = true;
    Pack([&](QDialog& dialog) {
        auto* units = dialog.findChild<QComboBox*>(QStringLiteral("UnitBox"));
        const int row = RowOf(units, UnitTypeOf(sample.content.unitEntryLines) + " (");
        ASSERT_GE(row, 0);
        units->setCurrentIndex(row);
        emit units->activated(row);
        packEnabled = dialog.findChild<QPushButton*>(QStringLiteral("PackButton"))->isEnabled();
    });
    EXPECT_FALSE(packEnabled);
    ASSERT_FALSE(previewRows.empty());
    EXPECT_NE(previewRows.front().find("Пакет не создан"), std::string::npos) << previewRows.front();
    EXPECT_EQ(Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount(), 1) << "no package was written";
    EXPECT_EQ(std::distance(fs::directory_iterator(Library()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace morvex::test
