// The install dialog driven as a user drives it: the install button of the main window opens it on the package
// shown, the user picks a mod and a path mode and starts the install; afterwards the mod's files, the Backup folder,
// the status texts the dialog showed and the boxes tell what happened.

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CardPictures.h"
#include "Controls.h"
#include "EnglishInterface.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "gui/app/AdvancedOptions.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit3.h"
#include "gui/widgets/Animate.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/TextBlockMemo.h"
#include "history/InstallRecord.h"
#include "install/InsertUnit.h"
#include "install/InstallTexts.h"
#include "install/TempExtraction.h"
#include "journal/InstallJournal.h"
#include "platform/CodePage.h"
#include "platform/FaultInjection.h"
#include "platform/SystemError.h"
#include "support/FileBytes.h"
#include "support/FileTree.h"
#include "support/ModFolder.h"
#include "support/RecordingInstallSink.h"

namespace morvex::test {
namespace {

namespace fs = std::filesystem;

// The box of a write the system failed: the file, then the system's words.
std::string NotWrittenBox(const std::string& file, const std::string& cause) {
    return "Ошибка: не удалось записать файл " + file + " (" + cause +
           "). Освободите место на диске или закройте программу, которая держит этот файл (игру, редактор), и "
           "повторите.";
}

// Every text the status line showed while the install ran, in order (as program texts): each is painted at once.
class StatusTexts : public QObject {
public:
    StatusTexts() { Control<QLabel>(*Form3, "Panel3")->installEventFilter(this); }

    std::vector<std::string> texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const std::string text = ToUtf8(static_cast<QLabel*>(watched)->text());
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
        return false;
    }
};

std::vector<std::string> Ansi(const std::vector<const char*>& utf8) {
    std::vector<std::string> texts;
    for (const char* text : utf8) texts.push_back(std::string(text));
    return texts;
}

const std::vector<std::string> kAllStatusTexts = Ansi({
    "Обработка данных юнита...",
    "Внесение изменений в export_descr_unit.txt...",
    "Создание Virtual Unicode Memory...",
    "Анализ UNICODE: text\\export_units.txt...",
    "Изменение UNICODE: text\\export_units.txt...",
    "Внедрение UNICODE: text\\export_units.txt...",
    "Копирование файлов модели и текстур...",
    "Внедрение модели: descr_model_battle.txt...",
    "Внедрение завершено.",
});

PackageContent Unit() {
    PackageContent c;
    c.unitTitle = std::string("Гастаты");
    c.cardSets = {{"gauls", TgaFile(CardBitmap(40, 52, 1)), TgaFile(CardBitmap(48, 64, 2))},
                  {"romans_julii", TgaFile(CardBitmap(40, 52, 3)), TgaFile(CardBitmap(48, 64, 4))}};
    c.modelData = ToBytes("CAS-MODEL");
    c.textures = {{"gauls", ToBytes("TEXTURE-GAULS")}, {"romans_julii", ToBytes("TEXTURE-JULII")}};
    c.modelName = "hastati_model";
    c.skeletonName = "fs_spearman";
    c.modelEntryLines = {"type\t\t\t\thastati_model", "indiv_range\t\t\t\t40", "model_sprite\t\t\t\t60.0, x.spr",
                         "model_tri\t\t\t\t400, 0.5f, 0.5f, 0.5f"};
    c.unitEntryLines = {"type             roman hastati", "dictionary       roman_hastati      ; Hastati",
                        "category         infantry", "soldier          roman_hastati, 40, 0, 1"};
    c.unitNameLines = {std::string("{roman_hastati}Гастаты"), "{roman_hastati_descr}Young men"};
    return c;
}

class InstallDialogTest : public ProgramWindows {
protected:
    InstallDialogTest() { fs::create_directories(Program() / "Backup"); }

    fs::path ModPath(const std::string& name) const { return dir.Path() / "mods" / name; }

    // The library holds the unit's package (and any others given), the options name two mods, EastWind and ME.
    // The success box of an install into the first mod.
    std::string InstalledIntoEastWind() const {
        return "Юнит внедрен успешно\r\rМод: \"East Wind\" (" + mod->Text() + ").";
    }

    void StartWith(const PackageContent& unit = Unit(), const ModFiles& files = {},
                   const std::vector<std::pair<std::string, Package>>& more = {}) {
        Package(unit).Save(fs::path(Library()) / "a.morvex");
        for (const auto& [name, package] : more) package.Save(fs::path(Library()) / name);
        mod = std::make_unique<ModFolder>(ModPath("EastWind"), files);
        WriteOptions(Library(), {{"East Wind", mod->Text()}, {"ME", ModPath("ME").string()}});
        Start();
    }
    static void Select(int row) {
        QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
        list->setCurrentItem(list->topLevelItem(row));
    }

    // Opens the dialog with the install button; answer acts in it while it is open.
    void OpenDialog(const std::function<void(TForm3&)>& answer = {}) {
        ModalHook hook([&answer](QDialog& dialog) {
            if (answer && &dialog == Form3) answer(*Form3);
        });
        Control<QToolButton>(*Form1, "SpeedButton2")->click();
        shown = hook.Shown();
    }
    void Install(const std::function<void(TForm3&)>& choose = {}) {
        OpenDialog([&](TForm3& form) {
            if (choose) choose(form);
            Control<QPushButton>(form, "BitBtn2")->click();
            stillOpen = form.isVisible();
            formPanelInFront = FormPanelInFront();
        });
    }
    static bool FormPanelInFront() {
        return !Control<QFrame>(*Form3, "Panel1")->isHidden() && Control<QFrame>(*Form3, "Panel2")->isHidden();
    }

    std::vector<MessageBoxKind> BoxKinds() const {
        std::vector<MessageBoxKind> kinds;
        for (const MessageBoxRecord& box : boxes->Boxes()) kinds.push_back(box.kind);
        return kinds;
    }

    std::unique_ptr<ModFolder> mod;
    std::vector<QString> shown;
    bool stillOpen = false;
    bool formPanelInFront = false;
};

// The same install made by the core alone, into a twin of the mod and of the program's folder: the dialog must hand
// the install exactly what the windows hold.
struct Twin {
    fs::path mod, program;
};
Twin InstallTwin(const fs::path& root, const ModFiles& files, const fs::path& programTemp, PathMode mode) {
    const Twin twin{root / "twin" / "EastWind", root / "twin-program"};
    ModFolder twinMod(twin.mod, files);
    fs::create_directories(twin.program / "Backup");
    fs::copy(programTemp, twin.program / "temp", fs::copy_options::recursive);
    const PackageContent unit = Unit();
    ViewedPackage shown;
    shown.modelEntryLines = unit.modelEntryLines;
    shown.unitEntryLines = unit.unitEntryLines;
    shown.unitNameLines = unit.unitNameLines;
    shown.modelName = unit.modelName;
    shown.skeletonName = unit.skeletonName;
    shown.factions = {"gauls", "romans_julii"};
    InstallChoices choices;
    choices.modFolder = twinMod.Text();
    choices.pathMode = mode;
    choices.switchModFolder = "EastWind";
    RecordingInstallSink sink;
    EXPECT_EQ(InsertUnit(MakeInstallRequest(twin.program.string(), shown, choices), sink), InstallOutcome::Installed);
    return twin;
}

TEST_F(InstallDialogTest, InstallsTheUnitShownInEachPathMode) {
    for (const PathMode mode : {PathMode::SwitchModFolder, PathMode::Relative}) {
        const bool relative = mode == PathMode::Relative;
        SCOPED_TRACE(relative ? "relative" : "switch-mod folder");
        TempDir root;
        StartWith();
        Select(0);
        const Twin twin = InstallTwin(root.Path(), {}, Program() / "temp", mode);
        StatusTexts statuses;
        Install([relative](TForm3& form) {
            (relative ? Control<QRadioButton>(form, "RadioButton3") : Control<QRadioButton>(form, "RadioButton2"))
                ->click();
        });

        EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("Form3")});
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{InstalledIntoEastWind()});
        EXPECT_EQ(BoxKinds(), std::vector<MessageBoxKind>{MessageBoxKind::Information});
        // The progress panel may be painted once with the status line as it was made, before the first stage's text.
        if (!statuses.texts.empty() && statuses.texts.front() == "No data")
            statuses.texts.erase(statuses.texts.begin());
        EXPECT_EQ(statuses.texts, kAllStatusTexts);
        EXPECT_FALSE(stillOpen);
        EXPECT_TRUE(FormPanelInFront());

        EXPECT_EQ(ReadFileTree(mod->Path()), ReadFileTree(twin.mod));
        FileTree backups = ReadFileTree(Program() / "Backup");
        FileTree twinBackups = ReadFileTree(twin.program / "Backup");
        // The journals differ only in the mod they name: the dialog names it as the options do.
        const InstallJournal journal = ParseJournal(backups["install.journal"]);
        EXPECT_EQ(journal.modName, "East Wind");
        EXPECT_EQ(journal.unitTitle, std::string("Гастаты")) << "the unit as the dialog shows it";
        EXPECT_EQ(journal.modFolder, mod->Text());
        InstallJournal twinJournal = ParseJournal(twinBackups["install.journal"]);
        twinJournal.modName = journal.modName;
        twinJournal.modFolder = journal.modFolder;
        twinJournal.unitTitle = journal.unitTitle;
        EXPECT_EQ(FormatJournal(twinJournal), FormatJournal(journal));
        backups.erase("install.journal");
        twinBackups.erase("install.journal");
        // So do the records of the history, which also name the package the dialog installs from, and say the minute.
        const std::string recordName = "history/0001/install.record";
        const InstallRecord record = ParseRecord(backups[recordName], recordName);
        EXPECT_EQ(record.package, "a.morvex");
        InstallRecord twinRecord = ParseRecord(twinBackups[recordName], recordName);
        twinRecord.modName = record.modName;
        twinRecord.modFolder = record.modFolder;
        twinRecord.unitTitle = record.unitTitle;
        twinRecord.package = record.package;
        twinRecord.date = record.date;
        EXPECT_EQ(FormatRecord(twinRecord), backups[recordName]);
        backups.erase(recordName);
        twinBackups.erase(recordName);
        // The mark of the selection's extraction, which the twin, installing from the core, never made.
        EXPECT_EQ(backups.erase(kExtractionMarkName), 1u);
        EXPECT_EQ(backups, twinBackups);
        EXPECT_EQ(backups.count("gauls/#roman_hastati.TGA"), 0u) << "no card was there before to back up";
        const std::string modelFile = ReadBytes(mod->File(kModModelFile));
        EXPECT_EQ(modelFile.find("EastWind\\data\\models_unit\\Morvex_importer\\") != std::string::npos, !relative);
        EXPECT_NE(modelFile.find("data\\models_unit\\Morvex_importer\\hastati_model.CAS, max"), std::string::npos);
        // The main window shows the soldier line as the install rewrote it, for the next install to start from.
        EXPECT_EQ(Control<TextBlockMemo>(*Form1, "Memo2")->Line(3), "soldier    hastati_model, 40, 0, 1");

        DestroyWindows();
        fs::remove_all(mod->Path());
        fs::remove_all(Program() / "Backup");
        fs::create_directories(Program() / "Backup");
        boxes->Clear();
    }
}

TEST_F(InstallDialogTest, EachStopLeavesTheModAsItWas) {
    struct Case {
        const char* what;
        std::function<void(PackageContent&, ModFiles&, const fs::path& program)> spoil;
        std::function<void()> edit;  // what the user changed in the main window before installing
        MessageBoxKind kind;
        std::string box;  // UTF-8; for the install's own pre-install checks, a file name the box must name
        bool stillOpen;
    };
    const PackageContent unit = Unit();
    const std::string duplicate = "type roman hastati ; already there";
    const std::vector<Case> cases = {
        {"no type",
         [](PackageContent& c, ModFiles&, const fs::path&) { c.unitEntryLines = {"category infantry"}; },
         {},
         MessageBoxKind::Error,
         "Критическая ошибка: идентификатор \"type\" отсутствует.",
         false},
        {"duplicate type",
         [&](PackageContent&, ModFiles& f, const fs::path&) { f.unitList = *f.unitList + duplicate + "\r\n"; },
         {},
         MessageBoxKind::Error,
         "Ошибка: юнит \"roman hastati\" уже существует в этом моде. Повторная установка возможна только\r"
         "с применением суффикса. См. окно \"продвинутые опции\"",
         true},
        {"a model name the model file has",
         [](PackageContent&, ModFiles& f, const fs::path&) { *f.modelFile += "type\t\t\t\tHastati_Model\r\n"; },
         {},
         MessageBoxKind::Error,
         "Ошибка: в data\\descr_model_battle.txt мода уже есть модель \"hastati_model\" (строка type): с двумя "
         "моделями одного имени игра не запустится. Чтобы внедрить юнит как отдельную копию, задайте суффикс в "
         "окне \"Продвинутые опции...\". Юнит не внедрён, мод не изменён.",
         true},
        {"a dictionary name another unit has",
         [](PackageContent&, ModFiles& f, const fs::path&) {
             *f.unitList += "type             roman principes\r\ndictionary       roman_hastati\r\n";
         },
         {},
         MessageBoxKind::Error,
         "Ошибка: в data\\export_descr_unit.txt мода у другого юнита уже есть имя \"roman_hastati\" (строка "
         "dictionary): карточки и названия этого юнита легли бы на тот юнит. Чтобы внедрить юнит как отдельную копию, "
         "задайте суффикс в окне \"Продвинутые опции...\". Юнит не внедрён, мод не изменён.",
         true},
        {"a dictionary name with a backslash",
         {},
         [] { Control<TextBlockMemo>(*Form1, "Memo2")->SetLine(1, "dictionary ..\\..\\escape"); },
         MessageBoxKind::Error,
         "..\\..\\escape",
         true},
        {"no unit list",
         [](PackageContent&, ModFiles& f, const fs::path&) { f.unitList.reset(); },
         {},
         MessageBoxKind::Error,
         "export_descr_unit.txt",
         true},
        {"no Backup folder",
         [](PackageContent&, ModFiles&, const fs::path& p) { fs::remove_all(p / "Backup"); },
         {},
         MessageBoxKind::Failure,
         NotWrittenBox(Program().string() + "\\Backup\\export_descr_unit.txt", "Invalid filename"),
         true},
        {"no name file",
         [](PackageContent&, ModFiles& f, const fs::path&) { f.nameFile.reset(); },
         {},
         MessageBoxKind::Error,
         "export_units.txt",
         true},
        {"a name file that is not UTF-16",
         [](PackageContent&, ModFiles& f, const fs::path&) { f.nameFile = "{a}A\r\n"; },
         {},
         MessageBoxKind::Error,
         "export_units.txt",
         true},
        {"no model file",
         [](PackageContent&, ModFiles& f, const fs::path&) { f.modelFile.reset(); },
         {},
         MessageBoxKind::Error,
         "descr_model_battle.txt",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackageContent content = unit;
        ModFiles files;
        if (c.spoil) c.spoil(content, files, Program());
        StartWith(content, files);
        Select(0);
        if (c.edit) c.edit();
        const FileTree before = ReadFileTree(mod->Path());
        Install();

        ASSERT_EQ(BoxKinds(), std::vector<MessageBoxKind>{c.kind});
        if (c.kind == MessageBoxKind::Error && c.box.find(' ') == std::string::npos) {
            EXPECT_NE(BoxTexts().front().find(c.box), std::string::npos) << BoxTexts().front();
        } else {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        }
        EXPECT_EQ(stillOpen, c.stillOpen);
        EXPECT_TRUE(formPanelInFront);
        EXPECT_EQ(ReadFileTree(mod->Path()), before);

        DestroyWindows();
        fs::remove_all(mod->Path());
        fs::create_directories(Program() / "Backup");
        boxes->Clear();
    }
}

// A failure after the install began to change the mod: the mod is put back, the failure box shows the failure's
// message and the put-back line, and the dialog stays open on its form panel for another try.
TEST_F(InstallDialogTest, AFailureAfterTheFirstChangePutsTheModBackAndSaysSo) {
    const struct {
        const char* what;
        // Of the writes: the backup log's, the mark for other program folders' and the journal's, then the journal's
        // note before each change: the unit list's append (5), the name file's (7), before the copies, and the model
        // file's (10).
        int nth;
        int error;
        const char* file;   // the mod's file the box names
        const char* cause;  // the system's words
    } cases[] = {
        {"a full disk as the unit list is appended to", 5, syserr::kDiskFull, "\\data\\export_descr_unit.txt",
         "I/O error 112"},
        {"the model file held by the game, after every other change", 10, syserr::kSharingViolation,
         "\\data\\descr_model_battle.txt", "I/O error 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith();
        Select(0);
        const FileTree before = ReadFileTree(mod->Path());
        const std::vector<std::string> foldersBefore = FoldersUnder(mod->Path());
        {
            ScopedFault fault(FileOperation::Write, c.nth, c.error);
            Install();
            EXPECT_TRUE(fault.Fired());
        }
        EXPECT_EQ(BoxKinds(), std::vector<MessageBoxKind>{MessageBoxKind::Failure});
        EXPECT_EQ(BoxTexts(),
                  std::vector<std::string>{NotWrittenBox(mod->Text() + c.file, c.cause) +
                                           "\r\nМод возвращён в то состояние, в котором он был до установки."});
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(formPanelInFront);
        EXPECT_EQ(ReadFileTree(mod->Path()), before);
        EXPECT_EQ(FoldersUnder(mod->Path()), foldersBefore);
        EXPECT_FALSE(fs::exists(Program() / "Backup" / "install.journal"));

        DestroyWindows();
        fs::remove_all(mod->Path());
        boxes->Clear();
    }
}

TEST_F(InstallDialogTest, APackageNotReadWholeCannotBeInstalled) {
    Package cut(Unit());
    cut.CutInside({Field::TextureData, 1}, 3);
    StartWith(Unit(), {}, {{"b.morvex", cut}});
    Select(0);
    Select(1);
    boxes->Clear();
    OpenDialog();
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{
                  "Пакет юнита не удалось прочитать полностью, внедрить его нельзя. Выберите другой пакет."});
    EXPECT_TRUE(shown.empty());
    // The package read whole is installable again.
    boxes->Clear();
    Select(0);
    OpenDialog();
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("Form3")});
}

TEST_F(InstallDialogTest, TheInstallButtonChecksInItsOrder) {
    Package(Unit()).Save(fs::path(Library()) / "a.morvex");
    WriteOptions(Library(), {});
    Start();
    OpenDialog();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Юнит не выбран."});
    boxes->Clear();
    Select(0);
    OpenDialog();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Моды для внедрения не заданы. Необходима настройка."});
    EXPECT_TRUE(shown.empty());
}

TEST_F(InstallDialogTest, AMissingCardFailsBeforeTheDialogChanges) {
    StartWith();
    Select(0);
    fs::remove(Program() / "temp" / "#UNIT_0.TGA");
    boxes->Clear();
    OpenDialog();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Cannot open file " + Program().string() + "\\temp\\#UNIT_0.TGA."});
    EXPECT_EQ(BoxKinds(), std::vector<MessageBoxKind>{MessageBoxKind::Failure});
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Control<QLabel>(*Form3, "StaticText1")->text(), QStringLiteral("None"));
}

TEST_F(InstallDialogTest, OpeningOffersTheModsAndTheFirstModsFolderName) {
    StartWith();
    Select(0);
    OpenDialog([](TForm3& form) {
        QComboBox* mods = Control<QComboBox>(form, "CBE");
        ASSERT_EQ(mods->count(), 2);
        EXPECT_EQ(mods->itemText(0), QStringLiteral("East Wind"));
        EXPECT_EQ(mods->itemText(1), QStringLiteral("ME"));
        EXPECT_FALSE(mods->itemIcon(1).isNull());
        EXPECT_EQ(mods->currentIndex(), 0);
        EXPECT_EQ(Control<QLabel>(form, "StaticText1")->text(), QStringLiteral("Гастаты"));
        EXPECT_EQ(Control<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("EastWind"));
        EXPECT_TRUE(FormPanelInFront());
        EXPECT_FALSE(Control<QRadioButton>(form, "RadioButton1")->isEnabled());
        EXPECT_TRUE(Control<QPushButton>(form, "BitBtn1")->isEnabled());  // the advanced options (install as a copy)
        EXPECT_FALSE(Control<QGroupBox>(form, "GroupBox1")->isVisible());

        // Choosing another mod replaces whatever was typed as the folder.
        Control<QComboBox>(form, "ComboBox1")->setEditText(QStringLiteral("Typed"));
        PressKey(mods, Qt::Key_Down);
        EXPECT_EQ(mods->currentIndex(), 1);
        EXPECT_EQ(Control<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("ME"));
        Control<QRadioButton>(form, "RadioButton3")->click();
    });
    // The next opening, and the one after a restart, start from the mod chosen last; the path mode stays for the run.
    OpenDialog([](TForm3& form) {
        EXPECT_EQ(Control<QComboBox>(form, "CBE")->currentIndex(), 1);
        EXPECT_EQ(Control<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("ME"));
        EXPECT_TRUE(Control<QRadioButton>(form, "RadioButton3")->isChecked());
    });
    Restart();
    Select(0);
    OpenDialog([](TForm3& form) { EXPECT_EQ(Control<QComboBox>(form, "CBE")->currentIndex(), 1); });
    // A mod no longer set up gives the first again.
    WriteOptions(Library(), {{"East Wind", mod->Text()}});
    Restart();
    Select(0);
    OpenDialog([](TForm3& form) {
        EXPECT_EQ(Control<QComboBox>(form, "CBE")->currentIndex(), 0);
        EXPECT_EQ(Control<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("EastWind"));
    });
}

TEST_F(InstallDialogTest, ADriveRootModGivesAnEmptyFolderName) {
    Package(Unit()).Save(fs::path(Library()) / "a.morvex");
    WriteOptions(Library(), {{"Root", "D:\\"}});
    Start();
    Select(0);
    OpenDialog([](TForm3& form) { EXPECT_EQ(Control<QComboBox>(form, "ComboBox1")->currentText(), QString()); });
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("Form3")});
}

// The path-mode group's caption sits on its frame's top line, as a group box's caption does, and that line runs above
// the first radio button instead of through its circle.
TEST_F(InstallDialogTest, ThePathModeGroupsCaptionSitsOnItsFrameAboveTheButtons) {
    StartWith();
    Select(0);
    OpenDialog([](TForm3& form) {
        QGroupBox* group = Control<QGroupBox>(form, "RadioGroup1");
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect frame =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        EXPECT_LT(label.top(), frame.top()) << "the caption reaches above the frame's line";
        EXPECT_GT(label.bottom(), frame.top()) << "and below it";
        EXPECT_LT(group->y() + frame.top(), Control<QRadioButton>(form, "RadioButton1")->y())
            << "the line runs above the first button";
    });
}

// The restore button is enabled once the dialog closes on an install, without waiting for the window to be painted.
TEST_F(InstallDialogTest, TheRestoreButtonIsEnabledAsSoonAsAnInstallEnds) {
    StartWith();
    Select(0);
    Form1->repaint();
    ASSERT_FALSE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled()) << "no install yet";
    Install();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{InstalledIntoEastWind()});
    EXPECT_TRUE(Control<QToolButton>(*Form1, "SpeedButton4")->isEnabled());
}

// options.ini may name a folder with a delimiter at its end, of either kind: the folder's name is still offered.
TEST_F(InstallDialogTest, AModFolderWrittenWithATrailingDelimiterGivesItsName) {
    Package(Unit()).Save(fs::path(Library()) / "a.morvex");
    WriteOptions(Library(), {{"East Wind", "D:\\Games\\EastWind\\"}, {"ME", "/mods/ME/"}});
    Start();
    Select(0);
    OpenDialog([](TForm3& form) {
        EXPECT_EQ(Control<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("EastWind"));
        PressKey(Control<QComboBox>(form, "CBE"), Qt::Key_Down);
        EXPECT_EQ(Control<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("ME"));
    });
}

// The progress panel's file-copy clip is playing whenever the dialog is open, from its first opening on.
TEST_F(InstallDialogTest, TheFileCopyClipPlaysWhileTheDialogIsOpen) {
    StartWith();
    Select(0);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        int frames = 0;
        bool playing = false;
        OpenDialog([&](TForm3& form) {
            frames = Control<Animate>(form, "Animate1")->FrameCount();
            playing = Control<Animate>(form, "Animate1")->Active();
        });
        EXPECT_EQ(frames, 20);
        EXPECT_TRUE(playing);
    }
}

// After an install that failed on the progress panel, the next opening is on the form panel again.
TEST_F(InstallDialogTest, EveryOpeningShowsTheFormPanel) {
    StartWith();
    Select(0);
    fs::remove_all(Program() / "Backup");
    Install();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{NotWrittenBox(Program().string() + "\\Backup\\export_descr_unit.txt",
                                                                 "Invalid filename")});
    bool inFront = false;
    OpenDialog([&inFront](TForm3&) { inFront = FormPanelInFront(); });
    EXPECT_TRUE(inFront);
}

// While the install works, neither a click of the user's nor one the program makes starts a second install.
TEST_F(InstallDialogTest, AClickDuringTheInstallStartsNothing) {
    StartWith();
    Select(0);
    bool stillWaiting = true;
    MessageBoxRecorder boxesDuringInstall([&stillWaiting](const MessageBoxRecord&) {
        // The progress panel no longer asks to wait once the box says the install is done.
        stillWaiting = Control<QLabel>(*Form3, "Label4")->isVisible();
        Click(Control<QPushButton>(*Form3, "BitBtn2"));
        Control<QPushButton>(*Form3, "BitBtn2")->click();
    });
    Install();
    std::vector<std::string> texts;
    for (const MessageBoxRecord& box : boxesDuringInstall.Boxes()) texts.push_back(std::string(box.text));
    EXPECT_EQ(texts, std::vector<std::string>{InstalledIntoEastWind()});
    EXPECT_FALSE(stillWaiting);
    const std::string unitList = ReadBytes(mod->File(kModUnitList));
    const std::string comment = Utf8ToWindows1251(";;; Юнит внедрен с помощью Morvex Unit Browser");
    EXPECT_EQ(unitList.find(comment), unitList.rfind(comment));
    EXPECT_NE(unitList.find(comment), std::string::npos);
}

// The temp folder is the program folder's: another process of it (a second window program, `morvex install`) may
// extract its own package there between the selection and the install. The install then refuses those files rather
// than take them for the unit shown, and the same selection made again installs.
TEST_F(InstallDialogTest, AnotherExtractionSinceTheSelectionRefusesTheInstall) {
    StartWith();
    Select(0);
    TempExtraction(Program().string(), "other.morvex").Done();
    const FileTree before = ReadFileTree(mod->Path());
    Install();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string(InstallText(installtext::kTempChangedSince))});
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(formPanelInFront);
    EXPECT_EQ(ReadFileTree(mod->Path()), before);

    boxes->Clear();
    Form1->LV1Click();
    Install();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{InstalledIntoEastWind()});
}

// Half-way through the install, neither the caption bar's close button nor closing the main window takes a window
// away: the install goes on to its end in its dialog, in front of the program's window, and says that the program can
// be closed once it has ended.
TEST_F(InstallDialogTest, NoWindowGoesWhileTheInstallRuns) {
    StartWith();
    Select(0);
    // Tries both while the copy stage's status is painted: the unit list and the name file are changed by then.
    class CloseAttempts : public QObject {
    public:
        bool tried = false;
        bool dialogStayed = false;
        bool mainWindowStayed = false;

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::Paint || tried ||
                ToUtf8(Control<QLabel>(*Form3, "Panel3")->text()) !=
                    std::string("Копирование файлов модели и текстур...")) {
                return false;
            }
            tried = true;
            // As the window system hands on a click of the caption bar's close button.
            QCloseEvent close;
            QCoreApplication::sendEvent(Form3->windowHandle(), &close);
            dialogStayed = Form3->isVisible();
            mainWindowStayed = !Form1->close() && Form1->isVisible();
            return false;
        }
    } attempts;
    Control<QLabel>(*Form3, "Panel3")->installEventFilter(&attempts);
    Install();

    EXPECT_TRUE(attempts.tried);
    EXPECT_TRUE(attempts.dialogStayed);
    EXPECT_TRUE(attempts.mainWindowStayed);
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Идёт внедрение юнита. Программу можно будет закрыть, когда оно закончится.",
                                        InstalledIntoEastWind()}));
    // The install's own end closes its dialog, and then the program closes as ever.
    EXPECT_FALSE(stillOpen);
    EXPECT_NE(ReadBytes(mod->File(kModModelFile)), SmallModelFile());
    EXPECT_TRUE(Form1->close());
}

// The advanced options button opens the suffix dialog: unchecked with "_2" offered, a suffix the game's names cannot
// take named in a box with the dialog still open, Cancel leaving the choice as it was.
TEST_F(InstallDialogTest, TheAdvancedOptionsOfferASuffixAndRefuseOneTheNamesCannotTake) {
    StartWith();
    Select(0);
    std::vector<QString> advancedShown;
    bool offered = false;
    bool stayedOnBadSuffix = false;
    OpenDialog([&](TForm3& form) {
        EXPECT_TRUE(Control<QPushButton>(form, "BitBtn1")->isEnabled());
        ModalHook options([&](QDialog& dialog) {
            auto& advanced = static_cast<TAdvancedOptions&>(dialog);
            offered = !advanced.CheckBox1->isChecked() && !advanced.Edit1->isEnabled() &&
                      advanced.Edit1->text() == QStringLiteral("_2");
            advanced.CheckBox1->setChecked(true);
            EXPECT_TRUE(advanced.Edit1->isEnabled());
            for (const QString& bad : {QStringLiteral("a b"), QString()}) {
                advanced.Edit1->setText(bad);
                advanced.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
                stayedOnBadSuffix = advanced.isVisible();
                if (!stayedOnBadSuffix) return;
            }
            advanced.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        });
        Control<QPushButton>(form, "BitBtn1")->click();
        advancedShown = options.Shown();
    });
    EXPECT_EQ(advancedShown, std::vector<QString>{QStringLiteral("AdvancedOptions")});
    EXPECT_TRUE(offered);
    EXPECT_TRUE(stayedOnBadSuffix);
    ASSERT_EQ(BoxKinds(), (std::vector<MessageBoxKind>{MessageBoxKind::Error, MessageBoxKind::Error}));
    EXPECT_NE(BoxTexts()[0].find("\"a b\""), std::string::npos) << BoxTexts()[0];
    // Nothing was installed: the dialog was closed after Cancel.
    EXPECT_EQ(ReadBytes(mod->File(kModUnitList)), SmallUnitList());
}

// Installed twice, the second time as a copy through the advanced options: both units are in the mod, the copy's type,
// dictionary name, name keys, cards and model all suffixed.
TEST_F(InstallDialogTest, ASuffixFromTheAdvancedOptionsInstallsACopyBesideTheUnit) {
    StartWith();
    Select(0);
    Install();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{InstalledIntoEastWind()});
    boxes->Clear();
    Install([](TForm3& form) {
        ModalHook options([](QDialog& dialog) {
            auto& advanced = static_cast<TAdvancedOptions&>(dialog);
            advanced.CheckBox1->setChecked(true);
            advanced.Edit1->setText(QStringLiteral("_copy"));
            advanced.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        });
        Control<QPushButton>(form, "BitBtn1")->click();
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{InstalledIntoEastWind()});
    const std::string unitList = ReadBytes(mod->File(kModUnitList));
    for (const char* line : {"type             roman hastati\r\n", "type             roman hastati_copy\r\n",
                             "dictionary       roman_hastati_copy      ; Hastati\r\n"})
        EXPECT_NE(unitList.find(line), std::string::npos) << line;
    EXPECT_NE(ReadBytes(mod->File(kModNameFile)).find(Utf16File(u"{roman_hastati_copy_descr}Young men\r\n")),
              std::string::npos);
    EXPECT_NE(ReadBytes(mod->File(kModModelFile)).find("type\t\t\t\thastati_model_copy\r\n"), std::string::npos);
    for (const char* file : {"data/UI/units/gauls/#roman_hastati.TGA", "data/UI/units/gauls/#roman_hastati_copy.TGA",
                             "data/UI/unit_info/romans_julii/roman_hastati_copy_INFO.TGA",
                             "data/models_unit/Morvex_importer/hastati_model_copy.CAS"})
        EXPECT_TRUE(fs::exists(mod->Path() / file)) << file;
}

// In English the dialog, its status line and its box speak English, and the mod gets the same bytes as in Russian.
TEST_F(InstallDialogTest, InEnglishTheInstallSpeaksEnglishAndWritesTheSameMod) {
    TempDir root;
    const EnglishInterface english(Program());
    StartWith();
    Select(0);
    const Twin twin = InstallTwin(root.Path(), {}, Program() / "temp", PathMode::SwitchModFolder);
    StatusTexts statuses;
    QString caption, button;
    Install([&](TForm3& form) {
        caption = Control<QLabel>(form, "Label3")->text();
        button = Control<QPushButton>(form, "BitBtn2")->text();
    });
    EXPECT_EQ(caption, QStringLiteral("Choose the RTW version to install the unit into:"));
    EXPECT_EQ(button, QStringLiteral("Install this unit"));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The unit was installed successfully\r\rMod: \"East Wind\" (" +
                                                   mod->Text() + ")."});
    ASSERT_FALSE(statuses.texts.empty());
    EXPECT_EQ(statuses.texts.back(), "Install finished.");
    EXPECT_NE(std::find(statuses.texts.begin(), statuses.texts.end(), "Changing export_descr_unit.txt..."),
              statuses.texts.end());
    EXPECT_EQ(ReadFileTree(mod->Path()), ReadFileTree(twin.mod));
}

// Another process's extraction between the selection and the dialog: the dialog shows no card rather than the other
// package's under this unit's name, and the install refuses those files.
TEST_F(InstallDialogTest, TheDialogNeverShowsAnotherPackagesCard) {
    StartWith();
    Select(0);
    OpenDialog([](TForm3& form) {
        EXPECT_FALSE(Control<QLabel>(form, "Image1")->pixmap().isNull()) << "the selected package's card";
        form.close();
    });
    TempExtraction(Program().string(), "other.morvex").Done();
    bool cardShown = true;
    Install([&](TForm3& form) { cardShown = !Control<QLabel>(form, "Image1")->pixmap().isNull(); });
    EXPECT_FALSE(cardShown);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{InstallText(installtext::kTempChangedSince)});
}

}  // namespace
}  // namespace morvex::test
