/*
 * Qt stacks override cursors, so nested instances each take back one level and the outermost
 * restores the original.
 */
#include "gui/widgets/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace morvex {

BusyCursor::BusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace morvex
