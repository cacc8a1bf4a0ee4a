#include "gui/widgets/Animate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QImage>
#include <QPainter>

#include "gui/imaging/QtPictureResources.h"
#include "platform/Translation.h"

namespace morvex {

namespace {

// Without this, assistive technology would see the control as a blank client area.
QAccessibleInterface* AnimationAccessible(const QString&, QObject* object) {
    if (auto* animate = qobject_cast<Animate*>(object)) return new QAccessibleWidget(animate, QAccessible::Animation);
    return nullptr;
}

void InstallAccessibleOnce() {
    static const bool installed = (QAccessible::installFactory(AnimationAccessible), true);
    (void)installed;
}

}  // namespace

Animate::Animate(QWidget* parent) : QWidget(parent) {
    InstallAccessibleOnce();
    defaultName_ = DefaultName();
    setAccessibleName(defaultName_);
    timer_.setInterval(kFrameIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &Animate::Advance);
}

QString Animate::DefaultName() {
    return QString::fromStdString(Translate(MORVEX_TEXT("morvex", "Копирование файлов")));
}

void Animate::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    const bool ownName = accessibleName() == defaultName_;
    defaultName_ = DefaultName();
    if (ownName) setAccessibleName(defaultName_);
}

bool Animate::Open(const QString& stripPath, int frameCount) {
    Stop();
    strip_ = QPixmap();
    frameSize_ = QSize();
    // Everything is cleared before loading, so a failed Open leaves no part of the previous clip
    // behind.
    frameCount_ = from_ = to_ = current_ = 0;
    update();
    InitPictureResources();
    const QImage image(stripPath);
    // The count is tested before the modulo, which would otherwise divide by zero. A 400-pixel
    // strip of 16 frames gives 25 each; 401 pixels is refused.
    if (image.isNull() || frameCount <= 0 || image.width() % frameCount != 0) return false;
    strip_ = QPixmap::fromImage(image);
    frameSize_ = QSize(image.width() / frameCount, image.height());
    frameCount_ = frameCount;
    from_ = current_ = 1;
    to_ = frameCount;
    updateGeometry();
    return true;
}

bool Animate::Play(int from, int to) {
    // With no clip frameCount_ is 0, so every range is refused here.
    if (from < 1 || from > to || to > frameCount_) return false;
    from_ = from;
    to_ = to;
    current_ = from;
    update();
    timer_.start();
    return true;
}

void Animate::Stop() {
    timer_.stop();
}

void Animate::Advance() {
    if (frameCount_ == 0) return;
    // The range 3 to 5 runs 3, 4, 5, 3.
    current_ = current_ >= to_ ? from_ : current_ + 1;
    update();
}

void Animate::paintEvent(QPaintEvent*) {
    if (current_ == 0) return;
    QPainter painter(this);
    // Frames count from 1, so frame 3 of a 40-pixel-wide clip starts at x 80.
    const QRect source(QPoint((current_ - 1) * frameSize_.width(), 0), frameSize_);
    QRect target(QPoint(), frameSize_);
    target.moveCenter(rect().center());
    painter.drawPixmap(target, strip_, source);
}

}  // namespace morvex
