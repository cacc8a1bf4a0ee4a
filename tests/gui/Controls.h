#pragma once
// A window's control, found by the object name its window definition gives it: the tests reach the controls through
// the window's tree of widgets, and the windows keep their generated members to themselves.
//
//   Control<QTreeWidget>(*Form1, "LV1")->topLevelItemCount()
//
// A control that is missing, named twice, or of another type fails the test at the line that asked for it, and the
// lookup throws so that the test goes no further with it.

#include <gtest/gtest.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>
#include <source_location>
#include <stdexcept>
#include <string>

namespace morvex::test {

namespace detail {

// The window an object is shown in: a widget's own window; for an object that is no widget (an action, a layout),
// the window of the nearest widget above it.
inline const QWidget* WindowOf(const QObject* object) {
    for (; object != nullptr; object = object->parent())
        if (object->isWidgetType()) return static_cast<const QWidget*>(object)->window();
    return nullptr;
}

[[noreturn]] inline void FailLookup(const std::string& message, const std::source_location& at) {
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line())) << message;
    throw std::logic_error(message);
}

}  // namespace detail

// Only the window's own controls count: a dialog opened over it is a window of its own, with its own names.
template <class Wanted>
Wanted* Control(const QWidget& window, const char* name,
                const std::source_location& at = std::source_location::current()) {
    const std::string where = window.metaObject()->className() + std::string(" \"") + name + "\"";
    QObject* match = nullptr;
    for (QObject* found : window.findChildren<QObject*>(QString::fromLatin1(name))) {
        if (detail::WindowOf(found) != &window) continue;
        if (match != nullptr) detail::FailLookup(where + ": two controls have this name", at);
        match = found;
    }
    if (match == nullptr) detail::FailLookup(where + ": there is no control of this name", at);
    auto* control = dynamic_cast<Wanted*>(match);
    if (control == nullptr)
        detail::FailLookup(
            where + ": the control is a " + match->metaObject()->className() + ", not the type the test asks for", at);
    return control;
}

}  // namespace morvex::test
