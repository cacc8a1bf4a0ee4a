/*
 * Paints by asking functions about points: a Shape says whether a scene point is inside, a Paint
 * gives its colour there. The builders return lambdas that hold their own copies of the arguments,
 * so shapes can be nested and outlive the call that made them. Fill samples both for each pixel
 * and blends the result over what is already there, so the order of the calls decides what covers
 * what. Channels may pass 1 while colours are worked out; ToBitmap clamps them at the end.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace morvex::sample {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Color Scale(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

namespace {

float Square(float v) {
    return v * v;
}

float DistanceToSegment(Point p, Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    // t is how far along the segment the nearest point lies. A segment of zero length gives t = 0
    // and so the distance to a, which turns a capsule with equal ends into a circle.
    float t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::sqrt(Square(p.x - (a.x + t * dx)) + Square(p.y - (a.y + t * dy)));
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Shape Circle(Point centre, float radius) {
    return [=](Point p) { return Square(p.x - centre.x) + Square(p.y - centre.y) <= radius * radius; };
}

Shape Ellipse(Point centre, float radiusX, float radiusY) {
    return [=](Point p) { return Square((p.x - centre.x) / radiusX) + Square((p.y - centre.y) / radiusY) <= 1; };
}

Shape Capsule(Point a, Point b, float radius) {
    return [=](Point p) { return DistanceToSegment(p, a, b) <= radius; };
}

Shape Box(Point centre, float halfWidth, float halfHeight, float cornerRadius) {
    return [=](Point p) {
        // qx and qy measure from a box shrunk by the corner radius. With half sizes 10 and radius
        // 2, an offset of (9, 9) gives 1.41 and is inside, while the corner (10, 10) gives 2.83
        // and is cut off.
        const float qx = std::abs(p.x - centre.x) - (halfWidth - cornerRadius);
        const float qy = std::abs(p.y - centre.y) - (halfHeight - cornerRadius);
        const float outside = std::sqrt(Square(std::max(qx, 0.0f)) + Square(std::max(qy, 0.0f)));
        return outside + std::min(std::max(qx, qy), 0.0f) <= cornerRadius;
    };
}

Shape Polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](Point p) {
        bool inside = false;
        // For an empty list j wraps round, but the loop never runs and no point is inside.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i];
            const Point b = corners[j];
            // Each edge that a ray to the right crosses flips the answer. A horizontal edge fails
            // the first test, so the division never meets zero, and the winding order does not
            // matter.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}

Shape Ring(Point centre, float inner, float outer) {
    return Without(Circle(centre, outer), Circle(centre, inner));
}

Shape Above(float y) {
    return [=](Point p) { return p.y < y; };
}

Shape Both(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Point p) { return a(p) && b(p); };
}

Shape Without(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Point p) { return a(p) && !b(p); };
}

Paint Flat(Color color) {
    return [=](Point) { return color; };
}

Paint VerticalGradient(float top, Color topColor, float bottom, Color bottomColor) {
    return [=](Point p) { return Mix(topColor, bottomColor, std::clamp((p.y - top) / (bottom - top), 0.0f, 1.0f)); };
}

Paint Lit(Color color, Point light, float reach) {
    return [=](Point p) {
        const float distance = std::sqrt(Square(p.x - light.x) + Square(p.y - light.y));
        // The factor runs from 1.15 at the light to 0.70 at reach and beyond, so bright colours
        // can pass 1 here.
        return Scale(color, 1.15f - 0.45f * std::clamp(distance / reach, 0.0f, 1.0f));
    };
}

Paint Cylinder(Color color, float axisX, float halfWidth) {
    return [=](Point p) {
        const float t = std::clamp((p.x - axisX) / halfWidth, -1.0f, 1.0f);
        // The light comes from the upper left, so the left edge darkens less than the right one.
        const float shade = std::cos(t * 1.35f) * (t < 0 ? 0.35f : 0.5f) + (t < 0 ? 0.8f : 0.65f);
        // Both halves meet at 1.15 on the axis; the left edge ends near 0.88 and the right one
        // near 0.76.
        return Scale(color, shade);
    };
}

Canvas::Canvas(int width, int height, float left, float top, float right, float bottom)
    : width_(width),
      height_(height),
      left_(left),
      top_(top),
      unitsPerPixelX_((right - left) / static_cast<float>(width)),
      unitsPerPixelY_((bottom - top) / static_cast<float>(height)),
      pixels_(static_cast<std::size_t>(width) * height) {}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    constexpr int kSamples = 4;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int inside = 0;
            Color sum;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Point p{left_ + (static_cast<float>(x) + (sx + 0.5f) / kSamples) * unitsPerPixelX_,
                                  top_ + (static_cast<float>(y) + (sy + 0.5f) / kSamples) * unitsPerPixelY_};
                    if (!shape(p)) continue;
                    const Color c = paint(p);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++inside;
                }
            }
            if (inside == 0) continue;
            // The average is taken over the inside samples only, and coverage is applied once, in
            // the blend: 4 of 16 samples inside put 25 % of the paint over 75 % of the old pixel.
            const Color average = Scale(sum, 1.0f / static_cast<float>(inside));
            At(x, y) = Mix(At(x, y), average, static_cast<float>(inside) / (kSamples * kSamples));
        }
    }
}

void Canvas::Frame(int goldWidth) {
    const Color dark{0.10f, 0.07f, 0.04f};
    const Color gold{0.83f, 0.66f, 0.30f};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int depth = std::min({x, y, width_ - 1 - x, height_ - 1 - y});
            if (depth == 0) {
                At(x, y) = dark;
            } else if (depth <= goldWidth) {
                // Bevelled: the top and left sides catch the light, and each band is brightest in its middle.
                const bool lightSide = depth == x || depth == y;
                // With goldWidth 3 the depths 1, 2 and 3 give 0, 0.5 and 1, so shine is 0.65, 1
                // and 0.65. A width of 1 would divide by zero, hence the fixed middle.
                const float across = goldWidth > 1 ? static_cast<float>(depth - 1) / (goldWidth - 1) : 0.5f;
                const float shine = 1.0f - 0.35f * std::abs(across - 0.5f) * 2.0f;
                At(x, y) = Scale(gold, (lightSide ? 1.12f : 0.78f) * shine);
            } else if (depth == goldWidth + 1) {
                At(x, y) = Mix(At(x, y), dark, 0.8f);
            }
        }
    }
}

Bitmap Canvas::ToBitmap() const {
    Bitmap bitmap(PixelFormat::Bgr24, width_, height_);
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < width_; ++x) {
            const Color c = pixels_[static_cast<std::size_t>(y) * width_ + x];
            // Blue comes first in Bgr24, so the channels are written in reverse.
            row[3 * x] = ToByte(c.b);
            row[3 * x + 1] = ToByte(c.g);
            row[3 * x + 2] = ToByte(c.r);
        }
    }
    return bitmap;
}

}  // namespace morvex::sample
