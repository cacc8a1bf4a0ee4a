// The animation control with the program's own file-copy clip: the frames it cuts from the strip, the way it steps
// through a range and back to its start, the frame it paints, and the timer that moves it until it is stopped.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPainter>

#include "ProgramWindows.h"
#include "gui/widgets/Animate.h"

namespace morvex {
namespace {

const QString kClip = QStringLiteral(":/pictures/file-copy-frames.png");

// What the control paints, on a transparent ground so that the frame's own pixels can be compared.
QImage Painted(Animate& animate) {
    QImage image(animate.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    animate.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage Frame(int number) {
    const QImage strip = QImage(kClip).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return strip.copy((number - 1) * 272, 0, 272, 60);
}

TEST(AnimateTest, CutsTheClipIntoItsFrames) {
    Animate animate;
    ASSERT_TRUE(animate.Open(kClip, 20));
    EXPECT_EQ(animate.FrameCount(), 20);
    EXPECT_EQ(animate.FrameSize(), QSize(272, 60));
    EXPECT_EQ(animate.sizeHint(), QSize(272, 60));
    EXPECT_EQ(animate.CurrentFrame(), 1);
    EXPECT_FALSE(animate.Active());
    // The sheet moves from frame to frame while the folders stay where they are: the right-hand folder, which the
    // sheet reaches only at the end, is the same in the first frame and in the middle one.
    for (int k = 1; k < 20; ++k) EXPECT_NE(Frame(k), Frame(k + 1)) << k;
    EXPECT_EQ(Frame(1).copy(184, 0, 88, 60), Frame(11).copy(184, 0, 88, 60));
}

TEST(AnimateTest, RefusesWhatIsNotAClip) {
    const struct {
        const char* name;
        QString path;
        int frames;
    } cases[] = {
        {"no such picture", QStringLiteral(":/pictures/no-such-clip.png"), 20},
        {"width not a whole number of frames", kClip, 7},
        {"no frames", kClip, 0},
        {"a negative count", kClip, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Animate animate;
        ASSERT_TRUE(animate.Open(kClip, 20));
        ASSERT_TRUE(animate.Play(1, 20));
        // A failed open leaves nothing of the clip before it: no frames, no play, nothing painted.
        EXPECT_FALSE(animate.Open(c.path, c.frames));
        EXPECT_EQ(animate.FrameCount(), 0);
        EXPECT_EQ(animate.CurrentFrame(), 0);
        EXPECT_FALSE(animate.Active());
        EXPECT_FALSE(animate.Play(1, 1));
        animate.Advance();
        EXPECT_EQ(animate.CurrentFrame(), 0);
        animate.resize(272, 60);
        QImage blank(272, 60, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        EXPECT_EQ(Painted(animate), blank);
    }
}

TEST(AnimateTest, StepsThroughItsRangeAndStartsItAgain) {
    const struct {
        int from, to;
        std::vector<int> frames;  // the frame after Play, then after each Advance
    } cases[] = {
        {1, 20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2}},
        {3, 5, {3, 4, 5, 3, 4}},
        {20, 20, {20, 20, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        Animate animate;
        ASSERT_TRUE(animate.Open(kClip, 20));
        animate.Advance();
        animate.Advance();
        ASSERT_TRUE(animate.Play(c.from, c.to));
        EXPECT_TRUE(animate.Active());
        std::vector<int> seen{animate.CurrentFrame()};
        while (seen.size() < c.frames.size()) {
            animate.Advance();
            seen.push_back(animate.CurrentFrame());
        }
        EXPECT_EQ(seen, c.frames);
    }
}

TEST(AnimateTest, RefusesARangeOutsideTheClip) {
    const int ranges[][2] = {{0, 5}, {1, 21}, {6, 5}, {-1, -1}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(testing::Message() << range[0] << ".." << range[1]);
        Animate animate;
        ASSERT_TRUE(animate.Open(kClip, 20));
        ASSERT_TRUE(animate.Play(3, 4));
        animate.Stop();
        EXPECT_FALSE(animate.Play(range[0], range[1]));
        EXPECT_FALSE(animate.Active());
        // The range before stays: the control goes on from where it was.
        animate.Advance();
        EXPECT_EQ(animate.CurrentFrame(), 4);
        animate.Advance();
        EXPECT_EQ(animate.CurrentFrame(), 3);
    }
}

TEST(AnimateTest, PaintsTheCurrentFrameInTheMiddle) {
    Animate animate;
    ASSERT_TRUE(animate.Open(kClip, 20));
    ASSERT_TRUE(animate.Play(1, 20));
    animate.Stop();
    animate.resize(272, 60);
    for (int k = 1; k < 7; ++k) animate.Advance();
    EXPECT_EQ(Painted(animate), Frame(7));

    // In a larger control the frame sits in the middle and the rest is left to the window behind.
    animate.resize(300, 80);
    QImage expected(300, 80, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter(&expected).drawImage(14, 10, Frame(7));
    EXPECT_EQ(Painted(animate), expected);
}

TEST(AnimateTest, TheTimerPlaysUntilStopped) {
    Animate animate;
    ASSERT_TRUE(animate.Open(kClip, 20));
    ASSERT_TRUE(animate.Play(1, 20));
    EXPECT_TRUE(test::WaitFor([&] { return animate.CurrentFrame() >= 3; }));
    animate.Stop();
    EXPECT_FALSE(animate.Active());
    const int held = animate.CurrentFrame();
    // Several ticks' worth of time pass and the frame stays.
    EXPECT_FALSE(test::WaitFor([&] { return animate.CurrentFrame() != held; }));
    EXPECT_EQ(animate.CurrentFrame(), held);
}

TEST(AnimateTest, AssistiveTechnologySeesANamedAnimation) {
    Animate animate;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&animate);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Animation);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Копирование файлов"));
    // A window may name it after what it is doing.
    animate.setAccessibleName(QStringLiteral("Внедрение юнита"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Внедрение юнита"));
}

}  // namespace
}  // namespace morvex
