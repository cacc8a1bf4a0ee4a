// The install dialog's check before the install: the findings of the same dry run the command line's "check" makes,
// shown under the form for the mod chosen, again when the mod changes, and never a stop for a warning.

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "CardPictures.h"
#include "Controls.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "gui/app/InstallFindingsView.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit3.h"
#include "platform/CodePage.h"
#include "support/FileBytes.h"
#include "support/ModFolder.h"

#ifndef _WIN32
#include <sys/mount.h>
#endif

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

PackageContent Hastati() {
    PackageContent c;
    c.unitTitle = "Гастаты";
    c.cardSets = {{"gauls", TgaFile(CardBitmap(40, 52, 1)), TgaFile(CardBitmap(48, 64, 2))}};
    c.modelData = ToBytes("CAS-MODEL");
    c.textures = {{"gauls", ToBytes("TEXTURE-GAULS")}};
    c.modelName = "hastati_model";
    c.skeletonName = "fs_spearman";
    c.modelEntryLines = {"type\t\t\t\thastati_model", "indiv_range\t\t\t\t40"};
    c.unitEntryLines = {"type             roman hastati", "dictionary       roman_hastati      ; Hastati",
                        "soldier          roman_hastati, 40, 0, 1"};
    c.unitNameLines = {"{roman_hastati}Гастаты"};
    return c;
}

// One file made read-only by a read-only bind mount of itself: root may write any file that is merely not writable.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path) : path_(path) {
#ifndef _WIN32
        mounted_ = mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_ && mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            umount2(path.c_str(), MNT_DETACH);
            mounted_ = false;
        }
#endif
    }
    ~ReadOnlyFile() {
#ifndef _WIN32
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
#endif
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool Mounted() const {
        return mounted_;
    }

private:
    std::string path_;
    bool mounted_ = false;
};

class InstallFindingsTest : public ProgramWindows {
protected:
    InstallFindingsTest() { fs::create_directories(Program() / "Backup"); }

    // The library holds the unit's package; the options name the mod EastWind, with these files, and a clean ME.
    void StartWith(const ModFiles& files) {
        Package(Hastati()).Save(fs::path(Library()) / "a.morvex");
        mod = std::make_unique<ModFolder>(dir.Path() / "mods" / "EastWind", files);
        clean = std::make_unique<ModFolder>(dir.Path() / "mods" / "ME");
        WriteOptions(Library(), {{"East Wind", mod->Text()}, {"ME", clean->Text()}});
        Start();
        QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
        list->setCurrentItem(list->topLevelItem(0));
    }

    // The rows the findings list shows when the dialog opens, and after act has run in it, as UTF-8.
    void OpenDialog(const std::function<void(TForm3&)>& act = {}) {
        ModalHook hook([&](QDialog& dialog) {
            if (&dialog != Form3) return;
            atOpening = Rows();
            if (act) act(*Form3);
            afterAct = Rows();
        });
        Control<QToolButton>(*Form1, "SpeedButton2")->click();
    }
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        const QListWidget* list = Form3->Findings->List();
        for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
        return rows;
    }
    static bool AnyRowHas(const std::vector<std::string>& rows, const std::string& part) {
        for (const std::string& row : rows) {
            if (row.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<ModFolder> mod, clean;
    std::vector<std::string> atOpening, afterAct;
};

TEST_F(InstallFindingsTest, ACleanModShowsNoFindingAndTheFilesTheInstallWouldWrite) {
    StartWith({});
    OpenDialog();
    ASSERT_FALSE(atOpening.empty());
    EXPECT_EQ(atOpening.front(), "Замечаний нет: юнит можно внедрить.");
    const std::string unitList = std::to_string(fs::file_size(mod->File(kModUnitList)));
    EXPECT_TRUE(AnyRowHas(atOpening, "data\\export_descr_unit.txt: " + unitList + " -> "));
    EXPECT_TRUE(AnyRowHas(atOpening, "data\\descr_model_battle.txt: "));
    EXPECT_TRUE(AnyRowHas(atOpening, ": нет -> 9")) << "the model file, 9 bytes, is new";
    EXPECT_TRUE(boxes->Boxes().empty());
}

// A file path wider than the list wraps inside it, in rows as tall as their lines: nothing is cut off at the edge.
TEST_F(InstallFindingsTest, ARowWiderThanTheListWrapsInsideIt) {
    StartWith({});
    int wrapped = 0;
    OpenDialog([&](TForm3& form) {
        QListWidget* list = form.Findings->List();
        form.show();
        // Narrowed, so that the paths are wider than the list.
        list->resize(220, list->height());
        QApplication::processEvents();
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        const int width = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* row = list->item(i);
            const QFontMetrics metrics(row->data(Qt::FontRole).isValid() ? row->font() : list->font());
            const QRect size = list->visualItemRect(row);
            EXPECT_LE(size.width(), width) << row->text().toStdString();
            // The lines the text needs at the list's width, at the least.
            const int lines = 1 + metrics.horizontalAdvance(row->text()) / width;
            EXPECT_GE(size.height(), lines * metrics.height()) << row->text().toStdString();
            if (lines > 1) ++wrapped;
        }
    });
    EXPECT_GT(wrapped, 0) << "the paths are wider than the list";
}

// The model name the mod has: a finding the install refuses, pointing to the copy with a suffix. Choosing the other
// mod checks again.
TEST_F(InstallFindingsTest, AModWithTheUnitsModelNameIsNamedAndPointsToTheAdvancedOptions) {
    ModFiles files;
    files.modelFile = "type\t\t\t\thastati_model\r\nskeleton\t\t\tfs_spearman\r\n";
    StartWith(files);
    OpenDialog([](TForm3& form) {
        Control<QComboBox>(form, "CBE")->setCurrentIndex(1);
        emit Control<QComboBox>(form, "CBE")->activated(1);
    });
    ASSERT_FALSE(atOpening.empty());
    EXPECT_EQ(atOpening.front(), "Внедрение будет отклонено, мод не изменится:");
    EXPECT_TRUE(AnyRowHas(atOpening, "hastati_model"));
    EXPECT_TRUE(AnyRowHas(atOpening, "\"Продвинутые опции...\""));
    ASSERT_FALSE(afterAct.empty());
    EXPECT_EQ(afterAct.front(), "Замечаний нет: юнит можно внедрить.");
    EXPECT_FALSE(AnyRowHas(afterAct, "- ")) << "a finding for the clean mod";
}

TEST_F(InstallFindingsTest, AModWhoseFileIsReadOnlyIsRefusedBeforeTheInstall) {
    StartWith({});
    const ReadOnlyFile readOnly(mod->File(kModUnitList));
    if (!readOnly.Mounted()) GTEST_SKIP() << "a read-only mount needs root";
    const Bytes before = FileBytes(mod->File(kModUnitList));
    OpenDialog([](TForm3& form) { Control<QPushButton>(form, "BitBtn2")->click(); });
    ASSERT_FALSE(atOpening.empty());
    EXPECT_EQ(atOpening.front(), "Внедрение будет отклонено, мод не изменится:");
    EXPECT_TRUE(AnyRowHas(atOpening, "export_descr_unit.txt"));
    EXPECT_FALSE(AnyRowHas(atOpening, "Файлы, которые внедрение изменит"));
    // The install refuses it with the same words.
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_TRUE(AnyRowHas(atOpening, BoxTexts().front().substr(0, 40)));
    EXPECT_EQ(FileBytes(mod->File(kModUnitList)), before);
}

}  // namespace
}  // namespace morvex::test
