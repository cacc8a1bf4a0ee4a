/*
 * Keeps a control at fixed distances from its parent's edges by storing the designed right and
 * bottom gaps and applying them at each resize of the parent. SetAnchors creates one keeper per
 * call; the keeper is a child of the control, so it dies with it.
 */
#include "gui/widgets/Anchors.h"

#include <QEvent>
#include <QWidget>

namespace morvex {

namespace {

class AnchorKeeper : public QObject {
public:
    AnchorKeeper(QWidget* control, int anchors, QSize designed)
        : QObject(control), control_(control), anchors_(anchors) {
        const QRect g = control->geometry();
        // QRect::right() is left + width - 1, hence the extra 1. A control at x 10 and 80 wide in
        // a 100-wide parent has right() 89 and a gap of 10; at 150 wide its right() becomes 139.
        right_ = designed.width() - g.right() - 1;
        bottom_ = designed.height() - g.bottom() - 1;
        control->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_->parentWidget() && event->type() == QEvent::Resize) Apply();
        return false;
    }

private:
    void Apply() {
        const QSize parent = control_->parentWidget()->size();
        QRect g = control_->geometry();
        if (anchors_ & AnchorRight) {
            // Anchored to both sides, the control stretches; to the right alone, it moves and
            // keeps its width.
            if (anchors_ & AnchorLeft)
                g.setRight(parent.width() - right_ - 1);
            else
                g.moveRight(parent.width() - right_ - 1);
        }
        if (anchors_ & AnchorBottom) {
            if (anchors_ & AnchorTop)
                g.setBottom(parent.height() - bottom_ - 1);
            else
                g.moveBottom(parent.height() - bottom_ - 1);
        }
        control_->setGeometry(g);
    }

    QWidget* control_;
    int anchors_;
    int right_ = 0;
    int bottom_ = 0;
};

}  // namespace

void SetAnchors(QWidget* control, int anchors, QSize designedParentSize) {
    new AnchorKeeper(control, anchors, designedParentSize);
}

}  // namespace morvex
