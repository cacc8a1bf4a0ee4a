#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>

#include "GuiTest.h"
#include "gui/widgets/TextBlockMemo.h"
#include "platform/TextBlock.h"

namespace morvex {
namespace {

using Lines = std::vector<std::string>;

// The memo and a core text block go through the same steps and must end with the same text and lines.
struct Step {
    // Clear does not read text, so such a step passes an empty string.
    enum { Set, Add, Clear } what;
    std::string text;
};

TEST(TextBlockMemoTest, HoldsWhatTheTextBlockRulesBuild) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"empty", {}},
        {"lines added to an empty box", {{Step::Add, "a"}, {Step::Add, ""}, {Step::Add, "c"}}},
        {"added after a text without a final break", {{Step::Set, "a\nb"}, {Step::Add, "c"}, {Step::Add, "d"}}},
        {"set with every kind of break", {{Step::Set, "a\r\nb\rc\nd\r\n\r\n"}}},
        {"a line with CR LF inside adds two", {{Step::Add, "x\r\ny"}, {Step::Add, "z"}}},
        {"lone CR, LF and NUL stay inside their line",
         {{Step::Add, "a\rb"}, {Step::Add, "c\n"}, {Step::Add, std::string("d\0e", 3)}, {Step::Add, "f"}}},
        {"a text ending in a lone LF", {{Step::Set, "q"}, {Step::Add, "r\n"}, {Step::Add, "s"}}},
        {"Cyrillic, no-break space and characters beyond Windows-1251 included",
         {{Step::Add, "soldier    Гордая, 12"}, {Step::Add, "\u00A0\xC2\x98яЂ Aichmētai 步兵"}}},
        {"cleared, then filled again", {{Step::Add, "old"}, {Step::Clear, ""}, {Step::Add, "new"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextBlockMemo memo;
        TextBlock block;
        for (const Step& step : c.steps) {
            switch (step.what) {
                case Step::Set:
                    memo.SetText(step.text);
                    block.SetText(step.text);
                    break;
                case Step::Add:
                    memo.AddLine(step.text);
                    block.Add(step.text);
                    break;
                case Step::Clear:
                    memo.Clear();
                    block.Clear();
                    break;
            }
        }
        EXPECT_EQ(memo.Text(), block.Text());
        EXPECT_EQ(memo.Lines(), block.Lines());
        EXPECT_EQ(memo.Count(), block.Count());
    }
}

TEST(TextBlockMemoTest, EveryLineOfTheBoxIsOneLineOfItsText) {
    TextBlockMemo memo;
    memo.AddLine("a\rb");
    memo.AddLine("c");
    // The lone CR is not a line break of the box: two lines, and the last one is empty.
    EXPECT_EQ(memo.document()->blockCount(), 3);
    // Index 1 is "c" only if the CR did not split the first line; otherwise it would be "b".
    EXPECT_EQ(memo.Line(1), "c");
    EXPECT_EQ(memo.Line(2), "");
}

TEST(TextBlockMemoTest, TextIsWhatTheUserLeftInTheBox) {
    TextBlockMemo memo;
    memo.SetText("type x\r\nsoldier a, 1");
    // Typing happens at the cursor, so it is moved behind the text first.
    memo.moveCursor(QTextCursor::End);
    test::PressKey(&memo, Qt::Key_Return);
    test::Type(&memo, QStringLiteral("one"));
    test::PressKey(&memo, Qt::Key_Return, Qt::ShiftModifier);  // no soft break: a line break like Enter
    test::Type(&memo, QStringLiteral("two"));
    test::PressKey(&memo, Qt::Key_Return);
    // Enter, Shift+Enter and Enter again each give one CR LF, and the last of them ends the text.
    EXPECT_EQ(memo.Text(), "type x\r\nsoldier a, 1\r\none\r\ntwo\r\n");
    // The box has five blocks but only four lines are listed: the empty block after the final
    // break does not count.
    EXPECT_EQ(memo.Lines(), (Lines{"type x", "soldier a, 1", "one", "two"}));
    EXPECT_EQ(memo.document()->blockCount(), 5);

    memo.moveCursor(QTextCursor::Start);
    test::PressKey(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.Line(0), "ype x");
}

TEST(TextBlockMemoTest, PastedLinesBreakLikeSetText) {
    TextBlockMemo memo;
    // Four breaks of different kinds, CR LF, CR, LF and the Unicode line separator, part five
    // letters. CR LF has to count as one break, or an empty line would appear after "a".
    QApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc\nd") + QChar(QChar::LineSeparator) + u'e');
    memo.paste();
    EXPECT_EQ(memo.Lines(), (Lines{"a", "b", "c", "d", "e"}));
}

TEST(TextBlockMemoTest, SetLineReplacesOneLineAndKeepsTheOthersExactly) {
    TextBlockMemo memo;
    memo.AddLine("soldier a, 1");
    memo.AddLine("x\ry");
    memo.AddLine("soldier b, 2");
    memo.SetLine(0, "soldier    m, 1");
    memo.SetLine(2, "soldier    m, 2");
    // Three lines were added, so index 3 is the empty block after the last break. It is not a line
    // of the text, and the call changes nothing.
    memo.SetLine(3, "past the end");
    EXPECT_EQ(memo.Text(), "soldier    m, 1\r\nx\ry\r\nsoldier    m, 2\r\n");
}

TEST(TextBlockMemoTest, LooksLikeTheDetailsPagesBoxes) {
    TextBlockMemo memo;
    EXPECT_EQ(memo.palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(memo.palette().color(QPalette::Text), QColor(0, 191, 96));
    EXPECT_EQ(memo.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(memo.font().pixelSize(), 11);
    EXPECT_TRUE(memo.font().bold());
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(memo.isReadOnly());
}

}  // namespace
}  // namespace morvex
