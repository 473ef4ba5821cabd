// The 36 toys' outlines and layouts. Outlines are drawn as closed curves and read back as a radius
// per direction (the farthest crossing of a ray from the centre), so polar, polygon and parametric
// shapes share one form; the template keeps that radius at every second degree as its corners.
#include "ToyShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace popitgen {
namespace {

using namespace popit::rules;

// Makes a toy from its number alone. MakeToy picks an entry of the shape list, RadiusTable samples
// that curve into one radius per degree and keeps the result for later calls, and every second
// radius becomes a corner of the outline. A bubble grid is then tried at falling sizes against
// that outline, and the rows that survive decide the groups and colours. The order is fixed: the
// outline must be set before bubbles are tested, and bubbles placed before rows are counted.
constexpr float kPi = 3.14159265358979f;
using Pts = std::vector<std::array<float, 2>>;

// Samples r anticlockwise from the +x axis, every 1.5 degrees at the default 240 steps. The last
// point stops one step short of the full turn, so the first is not repeated.
Pts Polar(const std::function<float(float)>& r, int steps = 240) {
    Pts p;
    for (int i = 0; i < steps; ++i) {
        float t = 2 * kPi * float(i) / float(steps);
        p.push_back({r(t) * std::cos(t), r(t) * std::sin(t)});
    }
    return p;
}

// For curves easier to give as x and y than as a radius. Here t is only a parameter, not a
// direction; the directions are worked out later by the rays in RadiusTable.
Pts Param(const std::function<std::array<float, 2>(float)>& f, int steps = 240) {
    Pts p;
    for (int i = 0; i < steps; ++i) p.push_back(f(2 * kPi * float(i) / float(steps)));
    return p;
}

// A polygon through `corners` with its corners rounded off a little (each corner replaced by
// points along a short curve), for shapes such as a house or a crown.
Pts Rounded(const Pts& corners, float cut = 0.12f) {
    Pts p;
    size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n - 1 instead of subtracting 1 keeps the unsigned index from wrapping below zero
        // at i = 0, where the previous corner is the last one.
        auto a = corners[(i + n - 1) % n], b = corners[i], c = corners[(i + 1) % n];
        // The curve starts and ends `cut` of the way along the two edges that meet at b. For the
        // triangle's tip (0, 1) with cut 0.16, s is (0.157, 0.725) and the curve's middle lies at
        // y = 0.862, so the tip loses about 0.14. Keep cut at 0.5 or less, or the curves of
        // neighbouring corners overlap on their shared edge.
        std::array<float, 2> s{b[0] + (a[0] - b[0]) * cut, b[1] + (a[1] - b[1]) * cut};
        std::array<float, 2> e{b[0] + (c[0] - b[0]) * cut, b[1] + (c[1] - b[1]) * cut};
        // A quadratic curve with b as its control point. k = 0 and k = 6 land exactly on s and e,
        // so what is left of each edge stays straight.
        for (int k = 0; k <= 6; ++k) {
            float t = float(k) / 6;
            float u = 1 - t;
            p.push_back({u * u * s[0] + 2 * u * t * b[0] + t * t * e[0],
                         u * u * s[1] + 2 * u * t * b[1] + t * t * e[1]});
        }
    }
    return p;
}

// A smooth bulge that is 1 at angle `at` and falls to about 0.37 at `width` radians away. The
// remainder takes the short way round the circle, so a bump given at -0.35 pi also acts on t =
// 1.65 pi.
float Bump(float t, float at, float width) {
    float d = std::remainder(t - at, 2 * kPi);
    return std::exp(-(d * d) / (width * width));
}

// Radius of a regular n-gon whose corners lie at radius 1, one of them at angle `phase`. `a` is
// the angle from the middle of the nearest edge: there a hexagon's radius is cos(30 degrees) =
// 0.866, and at its corners 1. Adding ten whole turns keeps fmod's argument positive, since fmod
// takes the sign of its first argument.
float Regular(float t, int n, float phase) {
    float seg = 2 * kPi / float(n);
    float a = std::fmod(t - phase + 20 * kPi, seg) - seg / 2;
    return std::cos(kPi / float(n)) / std::cos(a);
}

// Radius of the curve |x/ax|^p + |y/ay|^p = 1. p = 2 gives an ellipse, and larger p pushes the
// corners out: with both axes 1 and p = 7 the radius at 45 degrees is 1.28, against 1 for a circle
// and 1.41 for a true square.
float Super(float t, float p, float ax, float ay) {
    float c = std::abs(std::cos(t)) / ax, s = std::abs(std::sin(t)) / ay;
    return std::pow(std::pow(c, p) + std::pow(s, p), -1 / p);
}

// The curve is held as a function, so listing the shapes costs nothing and only those asked for
// are sampled.
struct Shape {
    const char* name;
    std::function<Pts()> make;
};

// A shape's place in this list decides which toy gets it, so inserting or reordering entries
// changes the outlines of existing toys. Add new ones at the end.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> all = {
        {"circle", [] { return Polar([](float) { return 1.0f; }); }},
        {"square", [] { return Polar([](float t) { return 0.95f * Super(t, 7, 1, 1); }); }},
        {"heart",
         [] {
             return Param([](float t) {
                 float x = 16 * std::pow(std::sin(t), 3.0f);
                 // This runs from about -17 to 12, so the 2.5 added below puts the origin, where
                 // the rays start, near the middle of the heart's height.
                 float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
                 return std::array<float, 2>{x / 16.5f, (y + 2.5f) / 16.5f};
             });
         }},
        {"star",
         [] {
             return Polar([](float t) {
                 // Five tips of radius 1, one pointing straight up, with valleys at 0.55. The base
                 // of the power stays within 0 to 1, so the fractional exponent is defined.
                 return 0.55f + 0.45f * std::pow(0.5f + 0.5f * std::cos(5 * (t - kPi / 2)), 1.6f);
             });
         }},
        {"hexagon", [] { return Polar([](float t) { return Regular(t, 6, 0); }); }},
        {"octagon", [] { return Polar([](float t) { return Regular(t, 8, kPi / 8); }); }},
        {"triangle",
         [] {
             return Rounded({{0, 1}, {-0.98f, -0.72f}, {0.98f, -0.72f}}, 0.16f);
         }},
        {"pentagon", [] { return Polar([](float t) { return Regular(t, 5, kPi / 2); }); }},
        {"flower", [] { return Polar([](float t) { return 0.8f + 0.2f * std::cos(6 * t); }); }},
        {"cloud",
         [] {
             return Polar([](float t) {
                 return 0.7f * Super(t, 2.4f, 1.25f, 0.85f) + 0.1f * std::abs(std::sin(4 * t));
             });
         }},
        {"cat face",
         [] {
             return Polar([](float t) {
                 return 0.8f + 0.42f * (Bump(t, kPi / 3.2f, 0.16f) + Bump(t, kPi - kPi / 3.2f, 0.16f));
             });
         }},
        {"bear face",
         [] {
             return Polar([](float t) {
                 return 0.78f + 0.3f * (Bump(t, kPi / 4, 0.28f) + Bump(t, 3 * kPi / 4, 0.28f));
             });
         }},
        {"bunny",
         [] {
             return Polar([](float t) {
                 return 0.74f + 0.4f * (Bump(t, 0.42f * kPi, 0.1f) + Bump(t, 0.58f * kPi, 0.1f));
             });
         }},
        {"octopus",
         [] {
             return Polar([](float t) {
                 float s = std::sin(t);
                 // Both halves give 0.9 where the sine is zero, so the round head meets the wavy
                 // lower edge without a step.
                 return s > 0 ? 0.9f : 0.9f + s * (0.25f - 0.22f * std::abs(std::cos(4.5f * t)));
             });
         }},
        {"dinosaur",
         [] {
             return Polar([](float t) {
                 float body = Super(t, 2, 0.85f, 0.6f);
                 // Cutting the sine off at zero keeps the spikes on the back and lets them fade
                 // out towards both ends.
                 float spikes = std::max(0.0f, std::sin(t)) * 0.12f * std::abs(std::cos(7 * t));
                 return body + spikes + 0.35f * Bump(t, 0.25f, 0.22f) + 0.3f * Bump(t, kPi + 0.35f, 0.18f) +
                        0.18f * (Bump(t, -0.35f * kPi, 0.12f) + Bump(t, -0.65f * kPi, 0.12f));
             });
         }},
        {"butterfly",
         [] {
             return Polar([](float t) { return 0.4f + 0.6f * std::pow(std::abs(std::sin(2 * t)), 0.7f); });
         }},
        {"ice cream",
         [] {
             Pts p;
             // The scoop runs from right to left over the top; the three points after it trace the
             // cone, and the outline closes back to the scoop's start.
             for (int i = 0; i <= 60; ++i) {
                 float t = kPi * float(i) / 60;
                 float r = 0.72f + 0.05f * std::cos(9 * t);
                 p.push_back({r * std::cos(t), 0.3f + r * std::sin(t)});
             }
             p.push_back({-0.6f, 0.1f});
             p.push_back({0, -1.0f});
             p.push_back({0.6f, 0.1f});
             return p;
         }},
        {"apple",
         [] {
             return Polar([](float t) {
                 return 0.9f - 0.2f * Bump(t, kPi / 2, 0.3f) - 0.08f * Bump(t, -kPi / 2, 0.3f);
             });
         }},
        {"egg",
         [] { return Polar([](float t) { return Super(t, 2, 0.8f, 1) * (1 - 0.12f * std::sin(t)); }); }},
        {"drop",
         [] {
             return Param([](float t) {
                 // sin(t / 2) is never negative over the turn, so the sign of sin(t) alone picks
                 // the side. It is zero at both ends, which narrows the top to a point.
                 return std::array<float, 2>{0.85f * std::sin(t) * std::sin(t / 2),
                                             std::cos(t) * 0.95f + 0.05f};
             });
         }},
        {"diamond",
         [] {
             return Rounded({{0, 1}, {-0.8f, 0}, {0, -1}, {0.8f, 0}}, 0.14f);
         }},
        {"shield",
         [] {
             return Rounded(
                 {{-0.85f, 0.85f}, {0, 0.95f}, {0.85f, 0.85f}, {0.8f, -0.1f}, {0, -1}, {-0.8f, -0.1f}}, 0.3f);
         }},
        {"crown",
         [] {
             return Rounded({{-0.95f, -0.7f},
                             {0.95f, -0.7f},
                             {1, 0.8f},
                             {0.5f, 0.2f},
                             {0, 0.9f},
                             {-0.5f, 0.2f},
                             {-1, 0.8f}},
                            0.1f);
         }},
        {"house",
         [] {
             return Rounded({{-0.8f, -0.9f}, {0.8f, -0.9f}, {0.8f, 0.2f}, {0, 0.95f}, {-0.8f, 0.2f}}, 0.12f);
         }},
        {"fish",
         [] {
             return Polar([](float t) {
                 return Super(t, 2, 0.9f, 0.55f) + 0.45f * Bump(t, kPi + 0.5f, 0.22f) +
                        0.45f * Bump(t, kPi - 0.5f, 0.22f);
             });
         }},
        {"turtle",
         [] {
             return Polar([](float t) {
                 float legs = Bump(t, kPi / 4, 0.14f) + Bump(t, 3 * kPi / 4, 0.14f) +
                              Bump(t, -kPi / 4, 0.14f) + Bump(t, -3 * kPi / 4, 0.14f);
                 return 0.75f + 0.18f * legs + 0.3f * Bump(t, kPi / 2, 0.16f);
             });
         }},
        {"sun",
         [] {
             return Polar(
                 [](float t) { return 0.75f + 0.25f * std::pow(std::max(0.0f, std::cos(10 * t)), 3.0f); });
         }},
        {"gear",
         [] { return Polar([](float t) { return 0.82f + 0.14f * std::tanh(4 * std::cos(10 * t)); }); }},
        {"leaf",
         [] {
             return Param([](float t) {
                 return std::array<float, 2>{0.62f * std::sin(t) * (1 - 0.2f * std::cos(t)), std::cos(t)};
             });
         }},
        {"mushroom",
         [] {
             Pts p;
             // The cap's points lie so close together that rounding hardly moves them; it shows at
             // the cap's ends and on the stem.
             for (int i = 0; i <= 50; ++i) {
                 float t = kPi * float(i) / 50;
                 p.push_back({std::cos(t), 0.0f + 0.85f * std::sin(t)});
             }
             p.push_back({-0.4f, -0.05f});
             p.push_back({-0.4f, -0.9f});
             p.push_back({0.4f, -0.9f});
             p.push_back({0.4f, -0.05f});
             return Rounded(p, 0.2f);
         }},
        {"strawberry",
         [] {
             return Polar([](float t) {
                 return Super(t, 2, 0.85f, 1.0f) * (1 + 0.12f * std::sin(t)) *
                        (1 - 0.06f * std::max(0.0f, std::sin(t)) * std::abs(std::cos(5 * t)));
             });
         }},
        {"bell",
         [] {
             return Rounded({{-0.95f, -0.75f},
                             {0.95f, -0.75f},
                             {0.65f, -0.35f},
                             {0.6f, 0.6f},
                             {0, 0.95f},
                             {-0.6f, 0.6f},
                             {-0.65f, -0.35f}},
                            0.3f);
         }},
        {"pear",
         [] {
             return Polar([](float t) {
                 return 0.75f + 0.2f * Bump(t, -kPi / 2, 0.9f) - 0.12f * Bump(t, kPi / 2, 0.5f);
             });
         }},
        {"tree",
         [] {
             return Rounded({{0, 1},
                             {-0.55f, 0.35f},
                             {-0.35f, 0.35f},
                             {-0.85f, -0.4f},
                             {-0.2f, -0.4f},
                             {-0.2f, -0.9f},
                             {0.2f, -0.9f},
                             {0.2f, -0.4f},
                             {0.85f, -0.4f},
                             {0.35f, 0.35f},
                             {0.55f, 0.35f}},
                            0.12f);
         }},
        {"paw",
         [] {
             return Polar([](float t) {
                 return 0.72f + 0.28f * (Bump(t, 0.22f * kPi, 0.14f) + Bump(t, 0.42f * kPi, 0.14f) +
                                         Bump(t, 0.58f * kPi, 0.14f) + Bump(t, 0.78f * kPi, 0.14f));
             });
         }},
        {"tablet", [] { return Polar([](float t) { return Super(t, 4, 1, 0.72f); }); }},
    };
    return all;
}

// Scales in double so that the multiplication adds no float error before rounding.
float Round4(float v) { return float(std::round(double(v) * 1e4) / 1e4); }

// Radii of a shape at 360 directions, scaled so the shape fits a 2 x 2 box.
const std::vector<float>& RadiusTable(int shape) {
    // Elements of a std::map do not move when others are added, so references handed out earlier
    // stay valid.
    static std::map<int, std::vector<float>> cache;
    auto it = cache.find(shape);
    if (it != cache.end()) return it->second;
    Pts poly = Shapes()[size_t(shape)].make();
    float ext = 0;
    // One factor for both axes keeps the proportions. Radii may still exceed 1: the square reaches
    // 0.95 along the axes, so its 45 degree radius of 1.217 becomes 1.28.
    for (auto& p : poly) ext = std::max({ext, std::abs(p[0]), std::abs(p[1])});
    std::vector<float> r(360);
    for (int i = 0; i < 360; ++i) r[size_t(i)] = RayRadius(poly, 2 * kPi * float(i) / 360) / ext;
    return cache[shape] = r;
}

// MakeToy indexes this with a literal 8; change the two together.
const Rgb kPalette[] = {{1.00f, 0.36f, 0.42f}, {1.00f, 0.60f, 0.25f}, {1.00f, 0.85f, 0.25f},
                        {0.45f, 0.85f, 0.40f}, {0.25f, 0.78f, 0.90f}, {0.40f, 0.52f, 1.00f},
                        {0.66f, 0.42f, 0.95f}, {1.00f, 0.50f, 0.78f}};

}  // namespace

ToyDesign MakeToy(int n) {
    ToyDesign toy;
    // Wraps any number into range, negative ones too: with 36 toys, -1 becomes 35.
    n = ((n % kTotalToys) + kTotalToys) % kTotalToys;
    toy.number = n;
    const int shape = n % int(Shapes().size());
    toy.name = Shapes()[size_t(shape)].name;
    // The outline's corners at every second degree, to the template's 4 decimals, so the toy
    // laid out here is the one the game reads back.
    const std::vector<float>& radii = RadiusTable(shape);
    std::vector<Point> corners;
    for (int i = 0; i < 360; i += 2) {
        float t = 2 * kPi * float(i) / 360;
        corners.push_back({Round4(radii[size_t(i)] * std::cos(t)), Round4(radii[size_t(i)] * std::sin(t))});
    }
    toy.SetOutline(std::move(corners));
    // A few toys flip over their side instead of spinning about the vertical.
    toy.angle = (n % 7 == 3) ? "x" : "z";
    // The 12 entries repeat through the toys; the index below relies on that length.
    static const GameMode modes[] = {
        GameMode::All,  GameMode::ColorOnly, GameMode::ColorsAndStickers, GameMode::All,
        GameMode::Glow, GameMode::All,       GameMode::SimpleDimple,      GameMode::ColorsAndStickers,
        GameMode::All,  GameMode::Nothing,   GameMode::ColorOnly,         GameMode::All};
    toy.gameMode = modes[n % 12];
    toy.isSimpleDimpleSound = toy.gameMode == GameMode::SimpleDimple || toy.gameMode == GameMode::Nothing;
    toy.PosAngle = toy.angle;

    // The largest bubbles that still give a toy worth pressing (at least 14 bubbles).
    for (float br : {0.2f, 0.18f, 0.16f, 0.145f, 0.13f, 0.12f, 0.11f, 0.1f}) {
        toy.bubbleRadius = br;
        // Drops the bubbles of the larger size that gave too few.
        toy.bubbles.clear();
        // Centres 2.28 radii apart leave a gap of 0.28 radius between neighbours in a row.
        float step = br * 2.28f;
        int half = int(1.0f / step) + 1;
        for (int row = half; row >= -half; --row)
            for (int col = -half; col <= half; ++col) {
                // Odd toys get a honeycomb: odd rows move half a step sideways and rows close up
                // to 0.88 of a step. Diagonal neighbours are then 1.01 steps apart, so still no
                // closer than neighbours in a row. `row & 1` is also right for negative rows.
                float x = float(col) * step + ((n % 2 == 1 && (row & 1)) ? step / 2 : 0);
                float y = float(row) * step * (n % 2 == 1 ? 0.88f : 1.0f);
                float rho = std::sqrt(x * x + y * y);
                float theta = std::atan2(y, x);
                // Leaves 0.45 of a bubble's radius free between its edge and the outline, measured
                // along the bubble's own direction.
                if (rho + br * 1.45f <= toy.Radius(theta)) toy.bubbles.push_back({Round4(x), Round4(y), 0});
            }
        // The circle, toy 0, gets 9, 9 and 13 bubbles at the first three sizes and stops at 0.145
        // with 21. If no size reaches 14, the layout of the smallest one stands.
        if (toy.bubbles.size() >= 14) break;
    }
    // Groups: bands of rows from the top, at most six.
    std::vector<float> rows;
    for (auto& b : toy.bubbles)
        if (std::none_of(rows.begin(), rows.end(), [&](float y) { return std::abs(y - b.y) < 1e-4f; }))
            rows.push_back(b.y);
    std::sort(rows.begin(), rows.end(), std::greater<float>());
    // At least one group even without bubbles, so the toy always has a colour.
    int groups = std::max(1, std::min(int(rows.size()), 6));
    for (auto& b : toy.bubbles) {
        int r =
            int(std::find_if(rows.begin(), rows.end(), [&](float y) { return std::abs(y - b.y) < 1e-4f; }) -
                rows.begin());
        // Spreads the rows evenly from the top: 8 rows in 6 groups give 0, 0, 1, 2, 3, 3, 4, 5.
        // With no more groups than rows, none is left empty.
        b.group = r * groups / int(rows.size());
    }
    // Starting at n gives successive toys different first colours; at most six groups against
    // eight colours means no repeat within a toy.
    for (int g = 0; g < groups; ++g) toy.colors.push_back(kPalette[size_t((g + n) % 8)]);
    return toy;
}

}  // namespace popitgen
