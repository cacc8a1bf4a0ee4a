/*
 * Draws a soldier from the choices in a Figure and returns the picture as the bytes of a TGA file.
 * Both public functions run the same DrawScene and differ in the pixel size, the part of the scene
 * shown and the frame. The parts are placed by fixed scene coordinates and painted from back to
 * front, so the call order in DrawScene and within the helpers is what hides joints and overlaps.
 * Moving one part usually means moving those that meet it, such as the hand, the weapon shaft and
 * the arm.
 */
#include "SampleCards.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "Canvas.h"
#include "imaging/TGA.h"
#include "platform/Stream.h"

namespace morvex::sample {

namespace {

// The scene is about 100 units wide and 140 high; the soldier stands in the middle with his feet at y = 132.

Color Rgb(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}

const Color kSkin = Rgb(0xDDAA82);
const Color kBronze = Rgb(0xC8963F);
const Color kIron = Rgb(0xAEB3BA);
const Color kLeather = Rgb(0x6E4424);
const Color kWood = Rgb(0x8C6236);
const Color kLinen = Rgb(0xEAE2CC);
const Color kGold = Rgb(0xE8C25A);
const Color kInk = Rgb(0x2A1A12);
const Color kParchment = Rgb(0xEFE3C4);

Color FactionColor(const std::string& faction) {
    static const std::map<std::string, std::uint32_t> colours{
        {"romans_julii", 0xA52A22},  {"romans_brutii", 0x2F7A45}, {"romans_scipii", 0x2C4C94},
        {"romans_senate", 0x6C2C78}, {"greek_cities", 0x2A8396},  {"macedon", 0xB5862A},
        {"seleucid", 0x7C7F93},      {"egypt", 0xC9A227},         {"carthage", 0x8A5A9A},
    };
    // A faction missing from the table gets a muted brown instead of an error.
    const auto found = colours.find(faction);
    return Rgb(found != colours.end() ? found->second : 0x80705A);
}

Point Mirror(Point p) {
    // The figure's middle is x = 50, so 40.8 becomes 59.2.
    return {100.0f - p.x, p.y};
}

std::vector<Point> Mirror(const std::vector<Point>& points) {
    std::vector<Point> mirrored;
    for (Point p : points) mirrored.push_back(Mirror(p));
    return mirrored;
}

// A leaf-shaped blade from its base along dir (a unit vector).
Shape Blade(Point base, Point dir, float length, float halfWidth) {
    // perp has the length of dir, so dir must be a unit vector for halfWidth to hold. The widest
    // point lies at 35 % of the length: a blade of 14 from y = 11 pointing up is widest at y = 6.1
    // and ends at y = -3.
    const Point perp{-dir.y, dir.x};
    const Point mid{base.x + dir.x * length * 0.35f, base.y + dir.y * length * 0.35f};
    return Polygon({base,
                    {mid.x + perp.x * halfWidth, mid.y + perp.y * halfWidth},
                    {base.x + dir.x * length, base.y + dir.y * length},
                    {mid.x - perp.x * halfWidth, mid.y - perp.y * halfWidth}});
}

void DrawBackground(Canvas& canvas, Color faction) {
    const Color top = Mix(faction, kParchment, 0.62f);
    const Color bottom = Mix(faction, Color{0.05f, 0.04f, 0.03f}, 0.45f);
    canvas.Fill(Box({50, 70}, 200, 200), [=](Point p) {
        const Color sky = Mix(top, bottom, std::clamp((p.y + 5) / 150, 0.0f, 1.0f));
        // The glow is centred behind the upper body at (50, 58). Scaling y by 0.8 stretches it, so
        // it fades out 60 units to the sides but 75 units up and down.
        const float glow = std::max(0.0f, 1.0f - std::hypot(p.x - 50, (p.y - 58) * 0.8f) / 60);
        return Mix(sky, kParchment, 0.35f * glow);
    });
    // Only the top of this ellipse shows as ground; it starts at y = 128, a little above the
    // soles.
    canvas.Fill(Ellipse({50, 146}, 80, 18), VerticalGradient(128, Rgb(0x6B5A3A), 150, Rgb(0x3A2F1E)));
    canvas.Fill(Ellipse({50, 133.5f}, 18, 3), Mix(Rgb(0x3A2F1E), faction, 0.15f));
}

void DrawQuiver(Canvas& canvas) {
    canvas.Fill(Polygon({{31, 41}, {37, 38}, {45, 60}, {39, 63}}), Lit(kLeather, {34, 42}, 22));
    // Comparing dx with 2.6f for equality works because dx is copied from the same literal; it
    // makes the middle one of the three shafts red.
    for (float dx : {0.0f, 2.6f, 5.2f}) {
        canvas.Fill(Capsule({33 + dx, 39.5f - dx * 0.4f}, {30.5f + dx, 31 - dx * 0.4f}, 1.2f),
                    dx == 2.6f ? Rgb(0xB8342A) : kLinen);
    }
}

void DrawLegs(Canvas& canvas, const Figure& figure) {
    // The legs start at y = 106, above the hem at 110, so the tunic drawn later hides their upper
    // ends.
    const std::pair<Point, Point> legs[] = {{{44.5f, 106}, {43.5f, 129}}, {{55.5f, 106}, {57, 129}}};
    for (const auto& [hip, ankle] : legs) {
        canvas.Fill(Capsule(hip, ankle, 4.2f), Cylinder(kSkin, (hip.x + ankle.x) / 2, 4.2f));
        if (figure.greaves) {
            canvas.Fill(Capsule({hip.x - 0.2f, 115}, {ankle.x + 0.1f, 129}, 4.6f),
                        Cylinder(kBronze, (hip.x + ankle.x) / 2, 4.6f));
        }
        canvas.Fill(Ellipse({ankle.x, 132}, 5.6f, 2.5f), Lit(kLeather, {ankle.x - 2, 131}, 7));
        canvas.Fill(Capsule({ankle.x - 3.6f, 126.5f}, {ankle.x + 3.6f, 125.5f}, 0.5f), kLeather);
    }
}

void DrawBody(Canvas& canvas, const Figure& figure, Color faction) {
    const Color tunic = figure.armour == Armour::Linothorax ? Scale(faction, 0.9f) : faction;
    canvas.Fill(Polygon({{38, 85}, {62, 85}, {67.5f, 110}, {32.5f, 110}}), Lit(Scale(tunic, 0.95f), {44, 88}, 34));
    if (figure.armour == Armour::Linothorax) {
        // Pteruges: linen strips hanging from the waist, with dark gaps between them.
        canvas.Fill(Polygon({{38, 86}, {62, 86}, {65.5f, 104}, {34.5f, 104}}), [](Point p) {
            // The pattern repeats every 4.3 units, 0.6 of them gap. fmod keeps the sign of its
            // first argument, and adding 100 leaves that positive for every x above -100.
            const bool gap = std::fmod(p.x + 100.0f, 4.3f) < 0.6f;
            return gap ? Scale(kLinen, 0.45f) : Scale(kLinen, 0.97f - 0.2f * (p.y - 86) / 18);
        });
    }

    const Shape torso = Polygon({{35, 49}, {65, 49}, {62, 89}, {38, 89}});
    const Shape shoulders = [](Point p) { return Circle({36, 54}, 6.2f)(p) || Circle({64, 54}, 6.2f)(p); };
    // Joining the outlines into one shape paints torso and shoulders under one light, with no
    // blended seam where they overlap.
    const auto torsoShape = [=](Point p) { return torso(p) || shoulders(p); };
    canvas.Fill(torsoShape, Lit(tunic, {43, 55}, 42));

    switch (figure.armour) {
        case Armour::Tunic:
            canvas.Fill(Capsule({37, 51}, {61, 86}, 1.4f), Scale(kLeather, 0.9f));
            break;
        case Armour::Pectoral:
            // The leather backing is one unit larger on every side than the bronze plate and shows
            // as its rim.
            canvas.Fill(Box({50, 63}, 9.5f, 9, 1.5f), Scale(kLeather, 0.8f));
            canvas.Fill(Box({50, 63}, 8.5f, 8, 1.5f), Lit(kBronze, {46, 58}, 14));
            canvas.Fill(Ring({50, 63}, 2.4f, 3.4f), Scale(kBronze, 0.6f));
            canvas.Fill(Capsule({42, 55.5f}, {37, 50}, 0.8f), kLeather);
            canvas.Fill(Capsule({58, 55.5f}, {63, 50}, 0.8f), kLeather);
            break;
        case Armour::Mail: {
            const Shape mail = Polygon({{34, 49.5f}, {66, 49.5f}, {63.5f, 93}, {36.5f, 93}});
            canvas.Fill([=](Point p) { return mail(p) || shoulders(p); },
                        [](Point p) {
                            // The product of the sines stays between -1 and 1, so the iron varies
                            // between 0.64 and 0.92 before the light is applied. The x term in the
                            // second sine slants the rows.
                            const float rings = std::sin(p.x * 2.3f) * std::sin(p.y * 2.3f + p.x * 0.6f);
                            const float light =
                                1.1f - 0.4f * std::clamp(std::hypot(p.x - 43, p.y - 55) / 45, 0.0f, 1.0f);
                            return Scale(kIron, (0.78f + 0.14f * rings) * light);
                        });
            canvas.Fill(Box({50, 51.5f}, 10, 3.2f, 1.5f), Lit(Scale(kIron, 0.9f), {45, 50}, 12));
            break;
        }
        case Armour::Segmentata:
            canvas.Fill(Polygon({{35, 51}, {65, 51}, {62.5f, 87}, {37.5f, 87}}), [](Point p) {
                const bool seam = std::fmod(p.y, 5.2f) < 0.7f;
                const Color steel = Cylinder(kIron, 50, 15)(p);
                return seam ? Scale(steel, 0.55f) : steel;
            });
            // The upper plate is drawn first, so the lower one, whose top is at y = 52, overlaps
            // it down to the cut at y = 54.
            for (float y : {49.5f, 53.5f}) {
                canvas.Fill(Both(Ellipse({36, y + 4}, 7.2f, 5.5f), Above(y + 4.5f)), Lit(kIron, {33, y}, 10));
                canvas.Fill(Both(Ellipse({64, y + 4}, 7.2f, 5.5f), Above(y + 4.5f)), Lit(kIron, {61, y}, 10));
            }
            canvas.Fill(Box({50, 60}, 1.2f, 9, 0.5f), kBronze);
            break;
        case Armour::Linothorax:
            canvas.Fill(Polygon({{35, 50}, {65, 50}, {62.5f, 88}, {37.5f, 88}}), Lit(kLinen, {43, 56}, 45));
            canvas.Fill(Box({50, 80}, 12.8f, 1.1f, 0.5f), Scale(faction, 0.9f));
            canvas.Fill(Circle({50, 62}, 3.2f), Lit(kBronze, {49, 61}, 4));
            break;
    }
    // The belt spans y = 85.9 to 90.1 and hides the torso's lower edge at 89. Mail reaches to 93
    // and so hangs out below it.
    canvas.Fill(Box({50, 88}, 12.8f, 2.1f, 0.8f), Lit(kLeather, {46, 87}, 14));
    canvas.Fill(Box({50, 88}, 2.2f, 1.7f, 0.4f), Lit(kBronze, {49.5f, 87.5f}, 3));
}

// The right arm, on the viewer's left: it holds the shaft of the spear, or hangs at the side of an archer.
Point DrawRightArm(Canvas& canvas, const Figure& figure, Color sleeve) {
    // The skin of the arm is painted over the lower end of the sleeve. The returned point is the
    // centre of the hand, which DrawScene paints after the weapon so that it closes round the
    // shaft.
    canvas.Fill(Capsule({36, 53}, {32.5f, 60}, 5.6f), Lit(sleeve, {34, 52}, 10));
    if (figure.weapon == Weapon::Bow) {
        canvas.Fill(Capsule({33, 57}, {30, 72}, 4.3f), Cylinder(kSkin, 31.5f, 4.3f));
        canvas.Fill(Capsule({30, 72}, {31, 86}, 3.9f), Cylinder(kSkin, 30.5f, 3.9f));
        canvas.Fill(Capsule({31.2f, 80}, {31.8f, 110}, 0.55f), kWood);
        canvas.Fill(Blade({31.8f, 110}, {0.02f, 1}, 4, 1.2f), kIron);
        return {31.5f, 88};
    }
    canvas.Fill(Capsule({33, 57}, {29, 70}, 4.3f), Cylinder(kSkin, 31, 4.3f));
    canvas.Fill(Capsule({29, 70}, {25.5f, 83}, 3.9f), Cylinder(kSkin, 27.2f, 3.9f));
    canvas.Fill(Capsule({28.6f, 74}, {26.6f, 80}, 4.2f), Lit(kLeather, {26.5f, 75}, 6));
    // The shafts of the spear, pilum and pike all pass within half a unit of this point, so they
    // must move together with it.
    return {25, 85};
}

void DrawWeapon(Canvas& canvas, const Figure& figure) {
    switch (figure.weapon) {
        case Weapon::Spear:
            canvas.Fill(Capsule({25.2f, 12}, {24.6f, 135}, 1.3f), Cylinder(kWood, 24.9f, 1.3f));
            canvas.Fill(Capsule({25.2f, 11}, {25.2f, 15}, 1.7f), kIron);
            canvas.Fill(Blade({25.2f, 11}, {0.0f, -1.0f}, 14, 2.6f), Lit(kIron, {24.5f, 5}, 9));
            canvas.Fill(Capsule({24.6f, 134}, {24.5f, 138}, 1.3f), kBronze);
            break;
        case Weapon::Pilum:
            canvas.Fill(Capsule({25.1f, 44}, {24.6f, 135}, 1.3f), Cylinder(kWood, 24.9f, 1.3f));
            canvas.Fill(Box({25.1f, 44}, 2, 2.4f, 0.5f), Lit(kIron, {24.5f, 43}, 3));
            canvas.Fill(Capsule({25.1f, 44}, {25.4f, 8}, 0.75f), Cylinder(kIron, 25.2f, 0.8f));
            canvas.Fill(Blade({25.4f, 8}, {0.0f, -1.0f}, 8, 1.7f), Lit(kIron, {25, 3}, 6));
            break;
        case Weapon::Pike: {
            const Point butt{16, 136};
            const Point base{36.6f, 14};
            // Blade needs a unit vector, so the slope of the shaft is divided by its length, about
            // 123.7, giving roughly (0.17, -0.99). The head then continues the line of the shaft.
            const float length = std::hypot(base.x - butt.x, base.y - butt.y);
            const Point dir{(base.x - butt.x) / length, (base.y - butt.y) / length};
            canvas.Fill(Capsule(butt, base, 1.25f), Lit(kWood, {30, 40}, 90));
            canvas.Fill(Blade(base, dir, 13, 2.3f), Lit(kIron, {37, 6}, 9));
            break;
        }
        // DrawBowArm paints the bow later, in front of the head and body.
        case Weapon::Bow:
            break;
    }
}

void DrawHead(Canvas& canvas, const Figure& figure) {
    // The neck comes first and is darker, so the face covers its top and appears to stand in
    // front.
    canvas.Fill(Capsule({50, 40}, {50, 48}, 4.3f), Cylinder(Scale(kSkin, 0.88f), 50, 4.3f));
    canvas.Fill(Ellipse({50, 34}, 7.6f, 8.8f), Lit(kSkin, {47, 31}, 12));
    if (figure.beard) {
        canvas.Fill(Polygon({{42.6f, 35.5f}, {57.4f, 35.5f}, {56, 41.5f}, {50, 45.2f}, {44, 41.5f}}),
                    Lit(Rgb(0x4A3020), {48, 39}, 8));
        canvas.Fill(Ellipse({50, 40.4f}, 2.2f, 0.9f), Rgb(0x7A3A2C));
    } else {
        canvas.Fill(Capsule({48.3f, 40.3f}, {51.7f, 40.3f}, 0.45f), Rgb(0x7A3A2C));
    }
    for (Point eye : {Point{46.8f, 34.2f}, Point{53.2f, 34.2f}}) {
        canvas.Fill(Ellipse(eye, 1.2f, 0.8f), kInk);
        canvas.Fill(Capsule({eye.x - 1.6f, eye.y - 2.1f}, {eye.x + 1.4f, eye.y - 2.4f}, 0.45f), Rgb(0x3A2418));
    }
    canvas.Fill(Capsule({50, 34.8f}, {50.7f, 37.8f}, 0.7f), Scale(kSkin, 0.8f));
}

void DrawCheekGuards(Canvas& canvas, Color metal, bool large) {
    const std::vector<Point> guard =
        large ? std::vector<Point>{{40.8f, 31}, {45.6f, 31.5f}, {46, 40.5f}, {43.6f, 43}, {41, 39}}
              : std::vector<Point>{{41, 31.5f}, {45.3f, 32}, {45.6f, 39.5f}, {43.5f, 41.8f}, {41.4f, 38.5f}};
    canvas.Fill(Polygon(guard), Lit(metal, {42, 33}, 12));
    // The right guard mirrors the outline but not the light, which stays left of the guard's
    // middle as on its partner.
    canvas.Fill(Polygon(Mirror(guard)), Lit(metal, {56, 33}, 12));
}

void DrawCrest(Canvas& canvas, const Figure& figure) {
    const Color colour = Rgb(figure.crestColor);
    switch (figure.crest) {
        case Crest::None:
            break;
        case Crest::Feathers:
            canvas.Fill(Capsule({48.4f, 22}, {42.5f, 8.5f}, 1.4f), Lit(colour, {44, 10}, 16));
            canvas.Fill(Capsule({51.6f, 22}, {57.5f, 8.5f}, 1.4f), Lit(colour, {56, 10}, 16));
            canvas.Fill(Capsule({50, 21.8f}, {50, 6}, 1.6f), Lit(Mix(colour, kInk, 0.4f), {49, 8}, 16));
            break;
        case Crest::Plume:
            canvas.Fill(Capsule({50, 23}, {50, 20}, 1.2f), kBronze);
            canvas.Fill(Ellipse({50, 14.5f}, 3.6f, 7.5f), [=](Point p) {
                // The sine varies the shade between 0.8 and 1 across x, which gives upright
                // strands.
                const float strands = 0.9f + 0.1f * std::sin(p.x * 5.0f);
                return Scale(Lit(colour, {49, 10}, 10)(p), strands);
            });
            break;
        case Crest::Ridge:
            canvas.Fill(Capsule({52, 15.5f}, {46, 23}, 2), Lit(colour, {50, 16}, 8));
            break;
    }
}

void DrawHelmet(Canvas& canvas, const Figure& figure) {
    switch (figure.helmet) {
        case Helmet::Montefortino:
            // Above cuts the ellipse into a dome from y = 22.4 to 32.2, and the rim drawn next,
            // from y = 30.9 to 33.1, covers the cut. The Imperial and Thracian domes work the same
            // way.
            canvas.Fill(Both(Ellipse({50, 31}, 9.3f, 8.6f), Above(32.2f)), Lit(kBronze, {46, 25}, 13));
            canvas.Fill(Capsule({40.8f, 32}, {59.2f, 32}, 1.1f), Scale(kBronze, 0.75f));
            canvas.Fill(Circle({50, 22.3f}, 1.7f), Lit(kBronze, {49.5f, 21.8f}, 2));
            DrawCheekGuards(canvas, kBronze, false);
            break;
        case Helmet::Imperial:
            canvas.Fill(Both(Ellipse({50, 31}, 9.5f, 8.8f), Above(32.2f)), Lit(kIron, {46, 25}, 13));
            canvas.Fill(Capsule({41.5f, 28.6f}, {58.5f, 28.6f}, 0.9f), kBronze);
            canvas.Fill(Capsule({40.6f, 32}, {59.4f, 32}, 1.1f), Scale(kIron, 0.7f));
            DrawCheekGuards(canvas, kIron, true);
            break;
        case Helmet::Thracian:
            canvas.Fill(Polygon({{45.5f, 25}, {51, 15.5f}, {55.5f, 17}, {55, 25}}), Lit(kBronze, {50, 17}, 10));
            canvas.Fill(Both(Ellipse({50, 31}, 9.5f, 9), Above(32.5f)), Lit(kBronze, {46, 25}, 13));
            canvas.Fill(Capsule({40.3f, 31.8f}, {59.7f, 31.8f}, 1.3f), Scale(kBronze, 0.72f));
            DrawCheekGuards(canvas, kBronze, true);
            break;
        case Helmet::Pilos:
            canvas.Fill(Polygon({{41, 30.5f}, {59, 30.5f}, {53, 19}, {50, 17.5f}, {47, 19}}),
                        Lit(Rgb(0x8A7350), {47, 22}, 13));
            canvas.Fill(Capsule({40.5f, 30.8f}, {59.5f, 30.8f}, 1.2f), Rgb(0x6A5538));
            break;
    }
    DrawCrest(canvas, figure);
}

void DrawEmblemStar(Canvas& canvas, Point centre, float radius, int rays, Color colour) {
    for (int i = 0; i < rays; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(rays);
        // Long and short rays alternate: 16 rays with radius 12 stand 22.5 degrees apart with
        // lengths 12 and 8.4. The count should be even, or the last long ray stands next to the
        // first.
        const float length = i % 2 == 0 ? radius : radius * 0.7f;
        canvas.Fill(Blade(centre, {std::cos(angle), std::sin(angle)}, length, 1.2f), colour);
    }
    canvas.Fill(Circle(centre, radius * 0.28f), Lit(colour, {centre.x - 1, centre.y - 1}, radius * 0.3f));
}

void DrawShield(Canvas& canvas, const Figure& figure, Color faction) {
    switch (figure.shield) {
        case Shield::None:
            break;
        case Shield::Scutum: {
            const Point c{64.5f, 84};
            canvas.Fill(Box(c, 15.8f, 30.5f, 6), Cylinder(kBronze, c.x, 15.8f));
            // The field is 1.6 smaller on each side, which leaves the bronze as a rim. Its shading
            // width of 15.5 exceeds its half width of 14.2, so it never reaches the darkest edge
            // shade.
            canvas.Fill(Box(c, 14.2f, 28.9f, 5), Cylinder(faction, c.x, 15.5f));
            canvas.Fill(Capsule({c.x, 58}, {c.x, 110}, 1.1f), kGold);
            const float sides[] = {-1.0f, 1.0f};
            for (float sx : sides) {
                for (float sy : sides) {
                    // The signs mirror one zigzag into four quarters: sx = 1 and sy = -1 runs (69,
                    // 79.5), (74, 75.5), (71.5, 71), (76, 64). The boss drawn afterwards covers
                    // the four inner ends.
                    const Point a{c.x + sx * 4.5f, c.y + sy * 4.5f};
                    const Point b{c.x + sx * 9.5f, c.y + sy * 8.5f};
                    const Point d{c.x + sx * 7, c.y + sy * 13};
                    const Point e{c.x + sx * 11.5f, c.y + sy * 20};
                    canvas.Fill(Capsule(a, b, 0.9f), kGold);
                    canvas.Fill(Capsule(b, d, 0.9f), kGold);
                    canvas.Fill(Capsule(d, e, 0.9f), kGold);
                }
            }
            canvas.Fill(Box(c, 6.5f, 6.5f, 1.2f), Lit(kIron, {c.x - 2, c.y - 2}, 9));
            canvas.Fill(Circle(c, 4.6f), Lit(kBronze, {c.x - 1.5f, c.y - 1.5f}, 5.5f));
            break;
        }
        case Shield::Aspis: {
            const Point c{63, 80};
            canvas.Fill(Circle(c, 20.5f), Lit(kBronze, {57, 72}, 28));
            canvas.Fill(Circle(c, 17.5f), Lit(faction, {57, 73}, 26));
            DrawEmblemStar(canvas, c, 12, 16, kGold);
            break;
        }
        case Shield::Pelte: {
            const Point c{63, 73};
            canvas.Fill(Circle(c, 15.5f), Lit(kBronze, {58, 67}, 22));
            canvas.Fill(Ring(c, 11, 13.2f), Lit(faction, {58, 67}, 20));
            DrawEmblemStar(canvas, c, 8.5f, 8, Mix(faction, kInk, 0.25f));
            break;
        }
    }
}

void DrawBowArm(Canvas& canvas, Color sleeve) {
    const Point centre{50, 74};
    canvas.Fill(Capsule({64, 53}, {67.5f, 60}, 5.6f), Lit(sleeve, {65, 52}, 10));
    canvas.Fill(Capsule({66, 57}, {70.5f, 66}, 4.3f), Cylinder(kSkin, 68, 4.3f));
    canvas.Fill(Capsule({70.5f, 66}, {73.5f, 73}, 3.9f), Cylinder(kSkin, 72, 3.9f));
    // The string ends at y = 51.6 and 96.4, about where the middle of the bow's ring, radius 23.9,
    // crosses x = 58.2. If the centre or the radii change, these ends must follow.
    canvas.Fill(Capsule({58.2f, 51.6f}, {58.2f, 96.4f}, 0.35f), kLinen);
    canvas.Fill(Both(Ring(centre, 22.8f, 25), [](Point p) { return p.x > 58; }), Lit(Rgb(0x5A3A1E), {70, 60}, 30));
    // The hand sits where the bow reaches furthest right, x = 72.8 to 75 at y = 74, and is painted
    // after it so that it grips it.
    canvas.Fill(Circle({74, 74}, 4.1f), Lit(kSkin, {73, 73}, 5));
}

void DrawScene(Canvas& canvas, const Figure& figure, const std::string& factionName) {
    const Color faction = FactionColor(factionName);
    DrawBackground(canvas, faction);
    // The quiver hangs on the back, so the body must be painted over it.
    if (figure.weapon == Weapon::Bow) DrawQuiver(canvas);
    DrawLegs(canvas, figure);
    DrawBody(canvas, figure, faction);
    const Color sleeve = figure.armour == Armour::Mail ? kIron : faction;
    const Point hand = DrawRightArm(canvas, figure, sleeve);
    DrawWeapon(canvas, figure);
    canvas.Fill(Circle(hand, 4.2f), Lit(kSkin, {hand.x - 1, hand.y - 1}, 5));
    DrawHead(canvas, figure);
    DrawHelmet(canvas, figure);
    if (figure.weapon == Weapon::Bow) DrawBowArm(canvas, sleeve);
    // The shield comes last since it stands in front of the body, belt and legs.
    DrawShield(canvas, figure, faction);
}

std::vector<std::uint8_t> ToTGA(const Canvas& canvas) {
    MemoryWriteStream stream;
    WriteTGA(canvas.ToBitmap(), stream);
    return stream.Bytes();
}

}  // namespace

std::vector<std::uint8_t> InfoCardTGA(const Figure& figure, const std::string& faction) {
    // The view is 110 x 144.4 units on 160 x 210 pixels, about 0.688 units per pixel both ways, so
    // circles stay round. A change of size must keep this ratio.
    Canvas canvas(160, 210, -5, -4, 105, 140.4f);
    DrawScene(canvas, figure, faction);
    // Frame overwrites the outer pixels, so it must follow the scene.
    canvas.Frame(3);
    return ToTGA(canvas);
}

std::vector<std::uint8_t> UnitCardTGA(const Figure& figure, const std::string& faction) {
    // This view crops the same scene to head and trunk at about 1.042 units per pixel both ways.
    // The spear shaft near x = 25 falls under the frame, and everything above y = 11 is cut off.
    Canvas canvas(48, 64, 25, 11, 75, 77.7f);
    DrawScene(canvas, figure, faction);
    canvas.Frame(1);
    return ToTGA(canvas);
}

}  // namespace morvex::sample
