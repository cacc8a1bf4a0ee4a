#include "gui/widgets/TabScrollNames.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QToolButton>

namespace morvex {

void RenameTabScrollButtons(QWidget& window) {
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (auto* left = bar->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton")))
            left->setAccessibleName(QCoreApplication::translate("QTabBar", "Scroll Left"));
        if (auto* right = bar->findChild<QToolButton*>(QStringLiteral("ScrollRightButton")))
            right->setAccessibleName(QCoreApplication::translate("QTabBar", "Scroll Right"));
    }
}

}  // namespace morvex
