#include "gui/widgets/TabScrollNames.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QToolButton>

namespace morvex {

namespace {

// Qt's own texts, translated by Qt's translations; held in constants so that our translation files do not take them
// for texts of ours.
const char* const kQtContext = "QTabBar";
const char* const kScrollLeft = "Scroll Left";
const char* const kScrollRight = "Scroll Right";

}  // namespace

void RenameTabScrollButtons(QWidget& window) {
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (auto* left = bar->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton")))
            left->setAccessibleName(QCoreApplication::translate(kQtContext, kScrollLeft));
        if (auto* right = bar->findChild<QToolButton*>(QStringLiteral("ScrollRightButton")))
            right->setAccessibleName(QCoreApplication::translate(kQtContext, kScrollRight));
    }
}

}  // namespace morvex
