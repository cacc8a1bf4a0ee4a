#include "gui/widgets/ScreenFit.h"

#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace morvex {

namespace {

const char* const kDesignSize = "morvexDesignSize";

// What the frame adds to the window's inside on each side. Until the window exists on the screen its frame is taken
// to be as large as its inside.
QMargins FrameOf(QWidget& window) {
    window.winId();
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The largest inside whose frame fits the screen's available area.
QSize RoomFor(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return {};
    const QMargins frame = FrameOf(window);
    const QRect available = screen->availableGeometry();
    return {available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom()};
}

// Puts every child of the window into a scrolling view of its design size.
QScrollArea* ScrollContents(QWidget& window, QSize design) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScreenFitContent"));
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        const bool hidden = child->isHidden();
        child->setParent(content);
        if (!hidden) child->show();
    }
    content->setFixedSize(design);
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("ScreenFitArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    area->show();
    return area;
}

}  // namespace

void FitOnScreen(QWidget& window) {
    const QSize room = RoomFor(window);
    if (room.isEmpty()) return;
    if (window.minimumSize() != window.maximumSize()) {
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSizeHint().boundedTo(room)));
        return;
    }
    const QVariant known = window.property(kDesignSize);
    const QSize design = known.isValid() ? known.toSize() : window.size();
    auto* area = window.findChild<QScrollArea*>(QStringLiteral("ScreenFitArea"), Qt::FindDirectChildrenOnly);
    if (area == nullptr) {
        if (design.width() <= room.width() && design.height() <= room.height()) return;
        window.setProperty(kDesignSize, design);
        area = ScrollContents(window, design);
    }
    const QSize fitted = design.boundedTo(room);
    window.setFixedSize(fitted);
    area->setGeometry(QRect(QPoint(0, 0), fitted));
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    window.winId();
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const int x =
        std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() - frame.width() + 1));
    const int y =
        std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() - frame.height() + 1));
    window.move(x, y);
}

}  // namespace morvex
