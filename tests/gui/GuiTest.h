#pragma once
// Input for window tests, sent through the application like a person's so that the failure guard sees it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <string>

#include "platform/CodePage.h"
#include "platform/FileNameCase.h"

namespace morvex::test {

// The folder a view or the process stands in is the expected one. Windows keeps the letter case a path was given in;
// the POSIX stand-in takes the case that the disk has.
inline testing::AssertionResult SameFolder(const std::string& actual, const std::string& expected) {
#ifdef _WIN32
    if (SameFileName(actual, expected)) return testing::AssertionSuccess();
#else
    if (actual == expected) return testing::AssertionSuccess();
#endif
    return testing::AssertionFailure() << "\"" << actual << "\" is not \"" << expected << "\"";
}

// Tests that point the user's desktop at a folder of their own through HOME: on Windows the desktop is the shell's
// known folder, which a test cannot point elsewhere.
#ifdef _WIN32
#define SKIP_WHERE_THE_DESKTOP_CANNOT_BE_MOVED() \
    GTEST_SKIP() << "on Windows the desktop is the shell's own folder, which a test cannot point elsewhere"
#else
#define SKIP_WHERE_THE_DESKTOP_CANNOT_BE_MOVED() static_cast<void>(0)
#endif

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A press and a release at the point (the middle of the widget when none is given).
inline void Click(QWidget* target, QPoint at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton) {
    if (at == QPoint(-1, -1)) at = target->rect().center();
    SendMouse(target, QEvent::MouseButtonPress, at, button);
    SendMouse(target, QEvent::MouseButtonRelease, at, button);
}

inline void DoubleClick(QWidget* target, QPoint at) {
    Click(target, at);
    SendMouse(target, QEvent::MouseButtonDblClick, at);
    SendMouse(target, QEvent::MouseButtonRelease, at);
}

inline void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Types each character of a UTF-8 text as its own key press.
inline void Type(QWidget* target, const QString& text) {
    for (const QChar c : text) PressKey(target, 0, Qt::NoModifier, QString(c));
}

// An 8-bit text as UTF-8, for readable failure output.
inline std::string Readable(const std::string& ansi) {
    return std::string(ansi);
}

}  // namespace morvex::test
