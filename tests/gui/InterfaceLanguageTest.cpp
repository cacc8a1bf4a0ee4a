// The windows in English and in Russian: the language chosen at start-up or in the settings dialog, texts read over
// accessibility, the failure boxes, Qt's own buttons, and English texts that still fit their controls.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <filesystem>

#include "Controls.h"
#include "ProgramWindows.h"
#include "gui/app/AdvancedOptions.h"
#include "gui/app/InterfaceTranslation.h"
#include "gui/app/ProgramSettings.h"
#include "gui/app/Unit1.h"
#include "gui/app/Unit2.h"
#include "gui/app/Unit3.h"
#include "gui/app/Unit4.h"
#include "gui/widgets/Animate.h"
#include "platform/Translation.h"
#include "settings/InterfaceLanguage.h"
#include "support/FileBytes.h"

namespace morvex::test {
namespace {

class InterfaceLanguageTest : public ProgramWindows {
protected:
    InterfaceLanguageTest() {
        // The program's translations, as the build puts them beside the program.
        std::filesystem::copy(MORVEX_TRANSLATIONS, Program() / "translations",
                              std::filesystem::copy_options::recursive);
    }
    ~InterfaceLanguageTest() override {
        ApplyInterfaceLanguage(Program().string(), kLanguageRussian);
        SetTranslator(nullptr);
    }

    void StartIn(const char* choice) {
        SaveLanguageSetting(Program().string(), choice);
        ApplyInterfaceLanguage(Program().string(), LanguageSetting(Program().string()));
        Start();
    }

    static QString AccessibleName(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    static QLineEdit* FilterEdit() { return Form1->findChild<QLineEdit*>(QStringLiteral("FilterEdit")); }
    static QString StatusNotice() { return Form1->findChild<QLabel*>(QStringLiteral("StatusBarPanel1"))->text(); }
    void ChooseLanguage(int row) {
        ModalHook answer([&](QDialog&) {
            Control<QComboBox>(*Form2, "ComboBox1")->setCurrentIndex(row);
            emit Control<QComboBox>(*Form2, "ComboBox1")->activated(row);
        });
        Form1->SpeedButton1Click();
        // The windows hear of the new language from the event loop.
        QCoreApplication::processEvents();
    }
};

TEST_F(InterfaceLanguageTest, EnglishChosenTheWindowsAndTheirBoxesSpeakEnglish) {
    StartIn("en");
    EXPECT_EQ(AccessibleName(Control<QToolButton>(*Form1, "SpeedButton5")), QStringLiteral("About"));
    EXPECT_EQ(AccessibleName(Control<QToolButton>(*Form1, "SpeedButton2")), QStringLiteral("Install the unit"));
    EXPECT_TRUE(StatusNotice().contains(QStringLiteral("The Morvex Units team")));
    EXPECT_EQ(Form2->windowTitle(), QStringLiteral("Unit Browser settings"));
    EXPECT_EQ(Control<QLabel>(*Form2, "Label3")->text(), QStringLiteral("Interface language:"));
    EXPECT_EQ(AccessibleName(Control<QPushButton>(*Form2, "Button1")), QStringLiteral("Close"));
    EXPECT_EQ(AccessibleName(FilterEdit()), QStringLiteral("Find:"));
    EXPECT_EQ(FilterEdit()->placeholderText(), QStringLiteral("File name, title, unit type or faction"));
    EXPECT_EQ(Control<QComboBox>(*Form2, "ComboBox1")->currentIndex(), 2);
    // The language box is named by its label.
    EXPECT_EQ(Control<QLabel>(*Form2, "Label3")->buddy(), Control<QComboBox>(*Form2, "ComboBox1"));
    EXPECT_TRUE(Control<QPlainTextEdit>(*Form4, "Memo1")
                    ->toPlainText()
                    .startsWith(QStringLiteral("This program installs units")));

    boxes->Clear();
    Control<QToolButton>(*Form1, "SpeedButton2")->click();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"No unit selected."}));
}

TEST_F(InterfaceLanguageTest, RussianChosenTheTextsStandAsWritten) {
    StartIn("ru");
    EXPECT_EQ(AccessibleName(Control<QToolButton>(*Form1, "SpeedButton5")), QStringLiteral("О программе"));
    EXPECT_EQ(Control<QLabel>(*Form2, "Label3")->text(), QStringLiteral("Язык интерфейса:"));
    // The filter field's label and hint are there from the start.
    EXPECT_EQ(Form1->findChild<QLabel*>(QStringLiteral("FilterLabel"))->text(), QStringLiteral("Найти:"));
    EXPECT_EQ(AccessibleName(FilterEdit()), QStringLiteral("Найти:"));
    EXPECT_EQ(FilterEdit()->placeholderText(), QStringLiteral("Имя файла, название, тип юнита или фракция"));
    boxes->Clear();
    Control<QToolButton>(*Form1, "SpeedButton2")->click();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Юнит не выбран."}));
}

TEST_F(InterfaceLanguageTest, TheSettingsChoiceChangesEveryOpenWindowAtOnceAndIsKept) {
    StartIn("ru");
    ChooseLanguage(2);
    EXPECT_EQ(AccessibleName(Control<QToolButton>(*Form1, "SpeedButton5")), QStringLiteral("About"));
    EXPECT_TRUE(StatusNotice().contains(QStringLiteral("This program is free")));
    EXPECT_EQ(Control<QLabel>(*Form4, "Label2")->text(), QStringLiteral("version 0.5"));
    EXPECT_EQ(LanguageSetting(Program().string()), "en");
    // options.ini keeps its own form: the choice lives in the program's settings file.
    EXPECT_TRUE(std::filesystem::exists(Program() / "MorvexUnitBrowser.ini"));

    ChooseLanguage(1);
    EXPECT_EQ(AccessibleName(Control<QToolButton>(*Form1, "SpeedButton5")), QStringLiteral("О программе"));
    EXPECT_EQ(LanguageSetting(Program().string()), "ru");
}

// The windows made before the change, the advanced options dialog among them, take the new language too; a mod name
// the user typed stays, the form's own one changes with the language.
TEST_F(InterfaceLanguageTest, WindowsMadeBeforeTheChangeSpeakTheNewLanguage) {
    StartIn("ru");
    {
        ModalHook close;
        Form3->BitBtn1Click();
    }
    const auto* options = Form3->findChild<TAdvancedOptions*>();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->windowTitle(), QStringLiteral("Продвинутые опции"));

    ChooseLanguage(2);
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Advanced options"));
    EXPECT_EQ(options->CheckBox1->text(), QStringLiteral("Install the unit as a copy of its own, with a suffix"));
    EXPECT_TRUE(options->Edit1->accessibleDescription().startsWith(QStringLiteral("The suffix is added")));
    EXPECT_EQ(options->findChild<QAbstractButton*>(QStringLiteral("Button2"))->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(AccessibleName(Control<Animate>(*Form3, "Animate1")), QStringLiteral("Copying files"));
    EXPECT_EQ(Control<QLineEdit>(*Form2, "Edit3")->text(), QStringLiteral("No data"));
    // Qt's own words, from its translations, on the tab bars' scroll buttons.
    for (QWidget* form : std::initializer_list<QWidget*>{Form1, Form2}) {
        EXPECT_EQ(AccessibleName(form->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"))),
                  QStringLiteral("Scroll Left"));
    }

    // Typed as a person types, so the field knows it was edited.
    Control<QLineEdit>(*Form2, "Edit3")->selectAll();
    Control<QLineEdit>(*Form2, "Edit3")->insert(QStringLiteral("Восточный ветер"));
    ChooseLanguage(1);
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Продвинутые опции"));
    EXPECT_EQ(AccessibleName(Control<Animate>(*Form3, "Animate1")), QStringLiteral("Копирование файлов"));
    EXPECT_EQ(AccessibleName(Form1->findChild<QToolButton*>(QStringLiteral("ScrollRightButton"))),
              QStringLiteral("Прокрутить вправо"));
    EXPECT_EQ(Control<QLineEdit>(*Form2, "Edit3")->text(), QStringLiteral("Восточный ветер"));
}

TEST_F(InterfaceLanguageTest, AMissingOrBrokenSettingsFileGivesTheSystemChoice) {
    EXPECT_EQ(LanguageSetting(Program().string()), "system");
    WriteBytes((Program() / "MorvexUnitBrowser.ini").string(), "[Interface]\nLanguage=klingon\n\x01\xFF garbage");
    EXPECT_EQ(LanguageSetting(Program().string()), "system");
}

// English is longer than Russian in places: every caption and button of the dialogs shows its text whole.
TEST_F(InterfaceLanguageTest, EnglishTextsFitTheirControls) {
    StartIn("en");
    for (QWidget* form : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4}) {
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->wordWrap() || label->text().contains(QLatin1Char('\n'))) continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
        }
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty()) continue;
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                << button->objectName().toStdString() << ": " << button->text().toStdString();
        }
    }
}

}  // namespace
}  // namespace morvex::test
