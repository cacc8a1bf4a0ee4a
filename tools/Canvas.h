#pragma once
// A small painter for the sample cards: shapes given in scene units are filled with anti-aliased edges (every pixel
// takes 4 x 4 samples), and the canvas shows one rectangle of the scene, so one drawing serves cards of any size.

#include <functional>
#include <vector>

#include "imaging/Bitmap.h"

namespace morvex::sample {

struct Color {
    float r = 0, g = 0, b = 0;  // 0 to 1
};
Color Mix(Color a, Color b, float t);  // t = 0 gives a, t = 1 gives b
Color Scale(Color c, float factor);

struct Point {
    float x = 0, y = 0;  // y grows downwards, as on the card
};

// Whether a point of the scene lies inside the shape.
using Shape = std::function<bool(Point)>;
// The colour of a shape at a point of the scene.
using Paint = std::function<Color(Point)>;

Shape Circle(Point centre, float radius);
Shape Ellipse(Point centre, float radiusX, float radiusY);
Shape Capsule(Point a, Point b, float radius);  // a stroke from a to b with round ends
Shape Box(Point centre, float halfWidth, float halfHeight, float cornerRadius = 0);
Shape Polygon(std::vector<Point> corners);
Shape Ring(Point centre, float inner, float outer);
Shape Above(float y);  // everything higher up than y
Shape Both(Shape a, Shape b);
Shape Without(Shape a, Shape b);

Paint Flat(Color color);
Paint VerticalGradient(float top, Color topColor, float bottom, Color bottomColor);
// Brighter near the light point, falling off to 70 % of the colour at the given distance.
Paint Lit(Color color, Point light, float reach);
// A rounded surface seen from the front: full colour along the axis, darker towards both edges.
Paint Cylinder(Color color, float axisX, float halfWidth);

class Canvas {
public:
    // The canvas of width x height pixels shows the scene from (left, top) to (right, bottom).
    Canvas(int width, int height, float left, float top, float right, float bottom);

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Color color) { Fill(shape, Flat(color)); }
    // A picture frame along the canvas edge, in pixels: a dark outer line, a bevelled gold band, a dark inner line.
    void Frame(int goldWidth);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Bitmap ToBitmap() const;

private:
    Color& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    int width_;
    int height_;
    float left_;
    float top_;
    float unitsPerPixelX_;
    float unitsPerPixelY_;
    std::vector<Color> pixels_;
};

}  // namespace morvex::sample
