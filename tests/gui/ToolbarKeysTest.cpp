// The toolbar's keys: every button has a tooltip, each names its key after the hint, the key presses the button, and
// Enter on a package row does what the install button does.

#include <QKeySequence>
#include <QToolButton>
#include <QTreeWidget>

#include "Controls.h"
#include "GuiTest.h"
#include "ProgramWindows.h"
#include "gui/app/Unit1.h"

namespace morvex::test {
namespace {

TEST_F(ProgramWindowsTest, EveryToolbarButtonHasATooltipNamingItsKey) {
    WriteOptions(Library(), {});
    Start();
    const struct {
        QToolButton* button;
        const char* hint;
        QKeySequence key;
    } buttons[] = {
        {Control<QToolButton>(*Form1, "SpeedButton1"), "Опции", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {Control<QToolButton>(*Form1, "SpeedButton3"), "Перейти в папку библиотеки юнитов",
         QKeySequence(Qt::CTRL | Qt::Key_L)},
        {Control<QToolButton>(*Form1, "SpeedButton4"), "Восстановить последний бэкап",
         QKeySequence(Qt::CTRL | Qt::Key_R)},
        {Control<QToolButton>(*Form1, "SpeedButton2"), "Внедрить юнит", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {Control<QToolButton>(*Form1, "SpeedButton6"), "История установок: снять любую из них",
         QKeySequence(Qt::CTRL | Qt::Key_H)},
        {Control<QToolButton>(*Form1, "SpeedButton5"), "О программе", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.hint);
        EXPECT_EQ(b.button->shortcut(), b.key);
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint) + QStringLiteral(" (") +
                                           b.key.toString(QKeySequence::NativeText) + QStringLiteral(")"));
        // Assistive technology reads the hint itself.
        EXPECT_EQ(b.button->accessibleName(), QString::fromUtf8(b.hint));
    }
}

TEST_F(ProgramWindowsTest, EnterOnAPackageRowDoesWhatTheInstallButtonDoes) {
    SavePackage(Library() + "/unit.morvex");
    WriteOptions(Library(), {});
    Start();
    QTreeWidget* list = Control<QTreeWidget>(*Form1, "LV1");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    PressKey(list, Qt::Key_Return);
    EXPECT_TRUE(BoxTexts().empty()) << "Enter with no row selected does nothing";
    list->setCurrentItem(list->topLevelItem(0));
    boxes->Clear();
    PressKey(list, Qt::Key_Return);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Моды для внедрения не заданы. Необходима настройка."}));
}

}  // namespace
}  // namespace morvex::test
