#include "gui/widgets/TextBlockMemo.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "gui/widgets/AnsiText.h"
#include "gui/widgets/PixelFont.h"
#include "platform/TextBlock.h"

namespace morvex {

namespace {

constexpr char16_t kShownNul = 0x2400;
constexpr char16_t kShownLineFeed = 0x240A;
constexpr char16_t kShownCarriageReturn = 0x240D;

// The box's text for a program text: CR LF pairs become its line breaks, other CR, LF and NUL their control pictures.
QString ToBoxText(const std::string& ansi) {
    const QString text = ToQString(ansi);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            shown += u'\n';
            ++i;
        } else if (c == u'\r') {
            shown += QChar(kShownCarriageReturn);
        } else if (c == u'\n') {
            shown += QChar(kShownLineFeed);
        } else if (c == u'\0') {
            shown += QChar(kShownNul);
        } else {
            shown += c;
        }
    }
    return shown;
}

// The program text of one line of the box. A soft line break (Shift+Enter) is a line break like any other.
std::string FromBoxLine(const QString& line) {
    QString text;
    text.reserve(line.size());
    for (const QChar c : line) {
        switch (c.unicode()) {
            case kShownCarriageReturn:
                text += u'\r';
                break;
            case kShownLineFeed:
                text += u'\n';
                break;
            case kShownNul:
                text += QChar(u'\0');
                break;
            case QChar::LineSeparator:
                text += QStringLiteral("\r\n");
                break;
            default:
                text += c;
        }
    }
    return ToUtf8(text);
}

}  // namespace

TextBlockMemo::TextBlockMemo(QWidget* parent) : QPlainTextEdit(parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, QColor(0, 191, 96));
    setPalette(colours);
    const QFont tahoma = PixelFont(QStringLiteral("Tahoma"), 11, true);
    setFont(tahoma);
    // The game's data lines align their columns with tabs at every eighth character, as the system's memos show them.
    setTabStopDistance(8 * QFontMetricsF(tahoma).averageCharWidth());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setReadOnly(false);
    // Tab moves on to the next control, as in the system's memos; the entries' own blanks are spaces.
    setTabChangesFocus(true);
}

void TextBlockMemo::Clear() {
    clear();
}

void TextBlockMemo::AddLine(const std::string& ansiLine) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // An empty last line means the text is empty or ends with CR LF: the line goes there and gets its own break.
    if (document()->lastBlock().text().isEmpty()) {
        cursor.insertText(ToBoxText(ansiLine));
        cursor.insertBlock();
    } else {
        cursor.insertBlock();
        cursor.insertText(ToBoxText(ansiLine));
    }
    cursor.endEditBlock();
}

std::string TextBlockMemo::Text() const {
    std::string text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin()) text += "\r\n";
        text += FromBoxLine(block.text());
    }
    return text;
}

void TextBlockMemo::SetText(const std::string& ansiText) {
    setPlainText(ToBoxText(NormalizeLineBreaks(ansiText)));
}

std::vector<std::string> TextBlockMemo::Lines() const {
    return TextBlockLines(Text());
}

std::string TextBlockMemo::Line(std::size_t index) const {
    const std::vector<std::string> lines = Lines();
    return index < lines.size() ? lines[index] : std::string();
}

void TextBlockMemo::SetLine(std::size_t index, const std::string& ansiLine) {
    if (index >= Count()) return;
    // Each line of the text is one block of the box (see keyPressEvent and insertFromMimeData).
    QTextCursor cursor(document()->findBlockByNumber(static_cast<int>(index)));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(ToBoxText(ansiLine));
}

void TextBlockMemo::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter would make a soft break inside a line; here it is the line break it looks like.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBlockMemo::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) return;
    // Pasted text breaks its lines the way SetText does: every CR LF, CR, LF and Unicode separator is one break.
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : text) {
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u'\n';
        if (c == u'\0') c = QChar(kShownNul);
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

}  // namespace morvex
