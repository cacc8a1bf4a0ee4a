#pragma once
// A multi-line text box that holds a text block (see platform/TextBlock.h): the lines the user sees are the lines
// of its text, and Text() gives exactly the text the block rules build, CR LF between lines, after whatever the
// user typed. Looks like the details pages' boxes: green bold "Tahoma" on black, both scroll bars always shown,
// long lines not wrapped, editable.
//
// A CR, an LF or a NUL byte inside a line cannot be a character of the box; they are shown as the control pictures
// U+240D, U+240A and U+2400 and come back as those bytes, so no line ever splits or loses a byte on its way
// through the box.

#include <QPlainTextEdit>
#include <cstddef>
#include <string>
#include <vector>

namespace morvex {

class TextBlockMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBlockMemo(QWidget* parent = nullptr);

    void Clear();
    void AddLine(const std::string& ansiLine);
    std::string Text() const;
    void SetText(const std::string& ansiText);

    std::vector<std::string> Lines() const;
    std::size_t Count() const { return Lines().size(); }
    std::string Line(std::size_t index) const;                     // "" past the last line
    void SetLine(std::size_t index, const std::string& ansiLine);  // past the last line: nothing changes

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace morvex
