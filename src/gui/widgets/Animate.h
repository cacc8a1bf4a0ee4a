#pragma once
// The desktop's animation control: plays a silent clip, frame after frame, in a fixed place of a window. The clip is
// one picture with its frames side by side, all of the same width. Frames are numbered from 1, as the desktop
// control numbers them. A played range repeats without end until Stop.
//
// The frames change on a timer of the GUI thread, so the clip moves only while that thread runs its event loop:
// work that must not stop the animation belongs on another thread.
//
// The control draws only the frame, centred, and leaves the rest to the window behind it, so a clip drawn on a
// transparent ground sits on whatever colour the window has. Assistive technology sees an animation named
// "Копирование файлов", in the interface's language and again when it changes, unless the window gives it another
// name.

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace morvex {

class Animate : public QWidget {
    Q_OBJECT

public:
    // About fifteen frames a second, the pace of the desktop's own file-copy clip.
    static constexpr int kFrameIntervalMs = 67;

    explicit Animate(QWidget* parent = nullptr);

    // Loads the clip from a picture (a file or ":/..." resource) holding frameCount frames side by side. Stops any
    // play. False when the picture cannot be read or its width is not frameCount equal frames; the control then
    // holds no clip and shows nothing.
    bool Open(const QString& stripPath, int frameCount);
    int FrameCount() const { return frameCount_; }
    QSize FrameSize() const { return frameSize_; }

    // Shows frame from and plays on to frame to, then from from again, without end. False, and nothing changes,
    // when the range is not 1 <= from <= to <= FrameCount().
    bool Play(int from, int to);
    // Holds the frame that is showing.
    void Stop();
    bool Active() const { return timer_.isActive(); }

    // 1-based; 0 while no clip is loaded.
    int CurrentFrame() const { return current_; }
    // The next frame of the played range, back to its first after its last; what the timer does at each tick.
    void Advance();

    QSize sizeHint() const override { return frameSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static QString DefaultName();

    // The name given by the control itself, so that a name the window gave is kept when the language changes.
    QString defaultName_;
    QPixmap strip_;
    QSize frameSize_;
    int frameCount_ = 0;
    int from_ = 0;
    int to_ = 0;
    int current_ = 0;
    QTimer timer_;
};

}  // namespace morvex
