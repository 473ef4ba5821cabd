// Motifs are layers of shapes in a unit square (u right, v up); later layers paint over earlier
// ones. A pixel takes the layer that covers most of its 4 x 4 samples (details count double, so
// eyes and seeds survive small sizes). Larger pictures get a dark outline, then a one-pixel
// light edge at the top left and a shaded edge at the bottom right of every area.
//
// Colours are whole tenths per channel, so they survive the game's one-decimal rounding
// unchanged and never collide with the marker colours by accident.
#include "NutPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace nutpics {

namespace {

// Turns a picture number into RGBA pixels, either from a small letter grid or by sampling a motif
// made of inside/outside functions. Both routes fill a Grid, whose rows run bottom to top and
// whose nut flags tell figure from background. Rendered grids may then get marker pixels, and this
// has to follow the painting, which would overwrite them. The last step flips the rows and turns
// tenths into bytes. The tables are built once and nothing is random, so a number gives the same
// picture on every call.
struct Tenths {
    int r = 0, g = 0, b = 0;
    bool operator<(const Tenths& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
    bool operator==(const Tenths&) const = default;
};

// Clamping can swallow part of a shift: yellow {10, 9, 2} raised by 2 becomes {10, 10, 4}, and
// white raised by 2 stays white, so a white area shows only its dark edge.
Tenths Shift(Tenths c, int d) {
    auto clamp = [](int v) { return std::clamp(v, 0, 10); };
    return {clamp(c.r + d), clamp(c.g + d), clamp(c.b + d)};
}

// The marker colour (0.2, 0.1, 0.0): the game turns such a pixel into a locked multi nut.
constexpr Tenths kMarker{2, 1, 0};
// Differs from kBlack and from kMarker, so an outline pixel is neither merged with a black area
// when colours are counted nor taken for a marker.
constexpr Tenths kOutline{1, 1, 2};

using Inside = std::function<bool(float u, float v)>;

// Slot 0 is reserved for background. Order in the layer list decides what covers what, while the
// slot only picks the colour, so several layers may share a slot and merge into one area.
struct Layer {
    int slot;  // index into the motif's colours, from 1
    Inside inside;
    bool detail = false;
};

// Each palette needs an entry for every slot its layers use, because Render takes the number of
// slots from the palette size and sizes its tables by it.
struct Motif {
    std::string name;
    float aspect = 1.0f;  // height / width
    std::vector<Layer> layers;
    std::vector<std::vector<Tenths>> palettes;  // per variant, colours of slots 1..n
    int minWidth = 6;                           // narrower, it no longer reads as what it shows
};

// Compares squared distances, which avoids a square root; points on the rim count as inside. The
// values are captured by copy, as the returned function outlives this call.
Inside Circle(float cx, float cy, float r) {
    return [=](float u, float v) { return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r; };
}
// Scales both axes so that the ellipse becomes a unit circle; rx and ry must not be zero.
Inside Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float u, float v) {
        const float a = (u - cx) / rx, b = (v - cy) / ry;
        return a * a + b * b <= 1;
    };
}
// Corners go lower left, then upper right; swapped corners give an empty shape. Wide boxes also
// serve as half planes to cut other shapes.
Inside Box(float x0, float y0, float x1, float y1) {
    return [=](float u, float v) { return u >= x0 && u <= x1 && v >= y0 && v <= y1; };
}
// A convex or concave polygon, even-odd rule.
Inside Poly(std::vector<std::pair<float, float>> pts) {
    // Sends a ray to the right and flips the flag at each edge it crosses; an odd number of
    // crossings means inside.
    return [pts](float u, float v) {
        bool in = false;
        // Index j trails i by one and starts at the last point, so the closing edge is tested
        // without repeating the first point in the list.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            // The first test lets through only edges with one end above v and the other not, so a
            // horizontal edge never reaches the division by yj - yi, and a vertex shared by two
            // edges is not counted twice. For the fish's tail at (0.9, 0.5), one edge crosses at
            // 0.7, left of the point, and one at 0.97, right of it: one flip, so inside.
            if ((yi > v) != (yj > v) && u < (xj - xi) * (v - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}
Inside Both(Inside a, Inside b) {
    return [=](float u, float v) { return a(u, v) && b(u, v); };
}
// Cuts bites and crescents. The smiley's mouth is an ellipse with its bottom at 0.20 minus one
// with its bottom at 0.27, which leaves a thin upward curve.
Inside Minus(Inside a, Inside b) {
    return [=](float u, float v) { return a(u, v) && !b(u, v); };
}
// Walks counter-clockwise from the top point, alternating outer and inner radius. Five points give
// ten vertices 36 degrees apart; with r = 0.48 and inner = 0.45 the inner ones lie at 0.216.
Inside Star(float cx, float cy, float r, float inner, int points) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = 3.14159265f / 2 + 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        const float rr = i % 2 == 0 ? r : r * inner;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    return Poly(pts);
}
Inside Heart(float cx, float cy, float s) {
    return [=](float u, float v) {
        const float x = (u - cx) / s, y = (v - cy) / s + 0.15f;
        const float q = x * x + y * y - 1;
        return q * q * q - x * x * y * y * y <= 0;
    };
}

// Colours used for areas are also painted shifted by 2 either way, so a new entry must not be {2,
// 1, 0} itself, nor {4, 3, b} with b up to 2, which darkens to the marker colour.
const Tenths kRed{9, 1, 1}, kPink{10, 5, 7}, kPurple{6, 2, 8}, kOrange{10, 5, 1}, kYellow{10, 9, 2},
    kGreen{2, 7, 2}, kLime{6, 9, 2}, kTeal{1, 7, 7}, kBlue{2, 4, 9}, kSky{5, 8, 10}, kNavy{1, 2, 5},
    kBrown{5, 3, 1}, kTan{9, 7, 4}, kWhite{10, 10, 10}, kGrey{6, 6, 7}, kBlack{2, 2, 2}, kCream{10, 9, 7};

// The order of this list matters: MakePicture picks by position among the motifs that fit, so
// inserting, removing or moving one changes which motif many numbers show.
std::vector<Motif> Motifs() {
    std::vector<Motif> m;
    m.push_back({"heart",
                 1.0f,
                 {{1, Heart(0.5f, 0.47f, 0.36f)}, {2, Ellipse(0.33f, 0.66f, 0.07f, 0.06f), true}},
                 {{kRed, kWhite}, {kPink, kWhite}, {kPurple, kPink}}});
    // The notch leaves the body's top at 0.74 in the middle. The stem starts at 0.7, inside the
    // body, so it stays attached.
    m.push_back({"apple",
                 1.05f,
                 {{1, Minus(Circle(0.5f, 0.42f, 0.36f), Circle(0.5f, 0.86f, 0.12f))},
                  {2, Box(0.47f, 0.7f, 0.55f, 0.95f)},
                  {3, Ellipse(0.67f, 0.85f, 0.13f, 0.06f)},
                  {4, Ellipse(0.36f, 0.55f, 0.06f, 0.1f), true}},
                 {{kRed, kBrown, kGreen, kWhite},
                  {kLime, kBrown, kGreen, kWhite},
                  {kYellow, kBrown, kGreen, kWhite}}});
    // Stalks come first so that the fruit covers their lower ends; both lean to the same top edge,
    // 0.56 to 0.62.
    m.push_back({"cherries",
                 1.0f,
                 {{2, Poly({{0.3f, 0.35f}, {0.36f, 0.35f}, {0.62f, 0.9f}, {0.56f, 0.9f}})},
                  {2, Poly({{0.66f, 0.35f}, {0.72f, 0.35f}, {0.62f, 0.9f}, {0.56f, 0.9f}})},
                  {3, Ellipse(0.72f, 0.88f, 0.14f, 0.06f)},
                  {1, Circle(0.3f, 0.28f, 0.2f)},
                  {1, Circle(0.7f, 0.28f, 0.2f)},
                  {4, Circle(0.24f, 0.33f, 0.05f), true},
                  {4, Circle(0.64f, 0.33f, 0.05f), true}},
                 {{kRed, kBrown, kGreen, kWhite}, {kPurple, kBrown, kLime, kPink}}});
    m.push_back({"strawberry",
                 1.1f,
                 {{1, Poly({{0.1f, 0.72f}, {0.9f, 0.72f}, {0.75f, 0.3f}, {0.5f, 0.05f}, {0.25f, 0.3f}})},
                  {1, Ellipse(0.5f, 0.7f, 0.4f, 0.12f)},
                  {2, Poly({{0.2f, 0.82f}, {0.8f, 0.82f}, {0.65f, 0.72f}, {0.5f, 0.66f}, {0.35f, 0.72f}})},
                  {2, Box(0.46f, 0.8f, 0.54f, 0.97f)},
                  {3, Circle(0.35f, 0.5f, 0.035f), true},
                  {3, Circle(0.62f, 0.55f, 0.035f), true},
                  {3, Circle(0.5f, 0.32f, 0.035f), true},
                  {3, Circle(0.7f, 0.38f, 0.035f), true}},
                 {{kRed, kGreen, kYellow}, {kPink, kLime, kCream}}});
    m.push_back({"fish",
                 0.75f,
                 {{1, Ellipse(0.45f, 0.5f, 0.34f, 0.3f)},
                  {2, Poly({{0.7f, 0.5f}, {0.97f, 0.85f}, {0.97f, 0.15f}})},
                  {2, Poly({{0.35f, 0.78f}, {0.55f, 0.95f}, {0.6f, 0.75f}})},
                  {3, Circle(0.27f, 0.58f, 0.07f), true},
                  {4, Circle(0.26f, 0.59f, 0.035f), true}},
                 {{kOrange, kYellow, kWhite, kBlack},
                  {kBlue, kSky, kWhite, kBlack},
                  {kTeal, kLime, kWhite, kBlack}}});
    // Ears share slot 1 with the head, so they form one area and no shading line appears where
    // they meet.
    m.push_back({"cat",
                 1.0f,
                 {{1, Ellipse(0.5f, 0.42f, 0.4f, 0.34f)},
                  {1, Poly({{0.12f, 0.55f}, {0.18f, 0.95f}, {0.45f, 0.7f}})},
                  {1, Poly({{0.88f, 0.55f}, {0.82f, 0.95f}, {0.55f, 0.7f}})},
                  {3, Poly({{0.2f, 0.72f}, {0.22f, 0.86f}, {0.34f, 0.74f}}), true},
                  {3, Poly({{0.8f, 0.72f}, {0.78f, 0.86f}, {0.66f, 0.74f}}), true},
                  {2, Ellipse(0.34f, 0.48f, 0.06f, 0.09f), true},
                  {2, Ellipse(0.66f, 0.48f, 0.06f, 0.09f), true},
                  {3, Poly({{0.44f, 0.36f}, {0.56f, 0.36f}, {0.5f, 0.29f}}), true}},
                 {{kOrange, kBlack, kPink}, {kGrey, kBlack, kPink}, {kCream, kBrown, kPink}}});
    m.push_back({"smiley",
                 1.0f,
                 {{1, Circle(0.5f, 0.5f, 0.44f)},
                  {2, Ellipse(0.35f, 0.6f, 0.06f, 0.1f), true},
                  {2, Ellipse(0.65f, 0.6f, 0.06f, 0.1f), true},
                  {2, Minus(Ellipse(0.5f, 0.4f, 0.26f, 0.2f), Ellipse(0.5f, 0.47f, 0.28f, 0.2f)), true},
                  {3, Ellipse(0.22f, 0.42f, 0.07f, 0.05f), true},
                  {3, Ellipse(0.78f, 0.42f, 0.07f, 0.05f), true}},
                 {{kYellow, kBlack, kOrange}, {kLime, kNavy, kGreen}}});
    // The stem ends at 0.55, exactly where the centre disc begins (0.66 - 0.11), so no gap opens
    // between them.
    m.push_back({"flower",
                 1.2f,
                 {{3, Box(0.46f, 0.02f, 0.54f, 0.55f)},
                  {3, Ellipse(0.65f, 0.22f, 0.14f, 0.06f)},
                  {1, Circle(0.5f, 0.84f, 0.13f)},
                  {1, Circle(0.32f, 0.7f, 0.13f)},
                  {1, Circle(0.68f, 0.7f, 0.13f)},
                  {1, Circle(0.38f, 0.5f, 0.13f)},
                  {1, Circle(0.62f, 0.5f, 0.13f)},
                  {2, Circle(0.5f, 0.66f, 0.11f)}},
                 {{kPink, kYellow, kGreen},
                  {kRed, kYellow, kGreen},
                  {kSky, kOrange, kGreen},
                  {kPurple, kYellow, kLime}}});
    m.push_back(
        {"house",
         1.0f,
         {{1, Box(0.18f, 0.05f, 0.82f, 0.55f)},
          {2, Poly({{0.06f, 0.55f}, {0.94f, 0.55f}, {0.5f, 0.95f}})},
          {2, Box(0.66f, 0.6f, 0.76f, 0.9f)},
          {3, Box(0.42f, 0.05f, 0.58f, 0.35f)},
          {4, Box(0.24f, 0.3f, 0.36f, 0.45f), true},
          {4, Box(0.64f, 0.3f, 0.76f, 0.45f), true}},
         {{kCream, kRed, kBrown, kSky}, {kTan, kBlue, kBrown, kYellow}, {kWhite, kGreen, kNavy, kSky}}});
    // The windows stop at 0.49 and start again at 0.53; the body showing between them makes the
    // pillar.
    m.push_back(
        {"car",
         0.7f,
         {{1, Box(0.05f, 0.25f, 0.95f, 0.55f)},
          {1, Poly({{0.22f, 0.55f}, {0.32f, 0.85f}, {0.7f, 0.85f}, {0.8f, 0.55f}})},
          {2, Poly({{0.3f, 0.58f}, {0.36f, 0.78f}, {0.49f, 0.78f}, {0.49f, 0.58f}})},
          {2, Poly({{0.53f, 0.58f}, {0.53f, 0.78f}, {0.66f, 0.78f}, {0.72f, 0.58f}})},
          {3, Circle(0.27f, 0.22f, 0.14f)},
          {3, Circle(0.73f, 0.22f, 0.14f)},
          {4, Circle(0.27f, 0.22f, 0.05f), true},
          {4, Circle(0.73f, 0.22f, 0.05f), true}},
         {{kRed, kSky, kBlack, kGrey}, {kBlue, kSky, kBlack, kGrey}, {kYellow, kSky, kBlack, kGrey}}});
    // Slot 1, the hull, is painted last so that it covers the mast's foot. In the first palette
    // slots 1 and 3 are both brown, yet they remain separate areas, since Render compares slots
    // and not colours.
    m.push_back({"sailboat",
                 1.0f,
                 {{3, Box(0.48f, 0.28f, 0.53f, 0.95f)},
                  {2, Poly({{0.45f, 0.35f}, {0.45f, 0.92f}, {0.12f, 0.35f}})},
                  {4, Poly({{0.56f, 0.35f}, {0.56f, 0.85f}, {0.85f, 0.35f}})},
                  {1, Poly({{0.05f, 0.3f}, {0.95f, 0.3f}, {0.78f, 0.06f}, {0.22f, 0.06f}})}},
                 {{kBrown, kWhite, kBrown, kRed}, {kNavy, kCream, kBrown, kOrange}}});
    // The star is a detail in slot 2, which gives the middle stripe the higher sample weight as
    // well.
    m.push_back({"flag",
                 0.75f,
                 {{4, Box(0.04f, 0.02f, 0.12f, 0.98f)},
                  {1, Box(0.12f, 0.6f, 0.95f, 0.92f)},
                  {2, Box(0.12f, 0.36f, 0.95f, 0.6f)},
                  {3, Box(0.12f, 0.12f, 0.95f, 0.36f)},
                  {2, Star(0.4f, 0.64f, 0.12f, 0.45f, 5), true}},
                 {{kRed, kWhite, kBlue, kGrey},
                  {kGreen, kYellow, kRed, kBrown},
                  {kNavy, kWhite, kRed, kGrey},
                  {kOrange, kWhite, kGreen, kGrey}}});
    // The box cuts the ellipse into a dome with a flat underside at 0.46; the stem reaches 0.5, so
    // its top is hidden below the cap.
    m.push_back({"mushroom",
                 1.0f,
                 {{2, Box(0.36f, 0.05f, 0.64f, 0.5f)},
                  {1, Both(Ellipse(0.5f, 0.5f, 0.45f, 0.42f), Box(0, 0.46f, 1, 1))},
                  {3, Circle(0.32f, 0.66f, 0.07f), true},
                  {3, Circle(0.62f, 0.76f, 0.08f), true},
                  {3, Circle(0.7f, 0.56f, 0.05f), true}},
                 {{kRed, kCream, kWhite}, {kPurple, kCream, kPink}, {kOrange, kCream, kYellow}}});
    m.push_back({"tree",
                 1.2f,
                 {{2, Box(0.42f, 0.02f, 0.58f, 0.4f)},
                  {1, Circle(0.5f, 0.62f, 0.3f)},
                  {1, Circle(0.3f, 0.5f, 0.2f)},
                  {1, Circle(0.7f, 0.5f, 0.2f)},
                  {3, Circle(0.38f, 0.62f, 0.05f), true},
                  {3, Circle(0.62f, 0.72f, 0.05f), true},
                  {3, Circle(0.6f, 0.48f, 0.05f), true}},
                 {{kGreen, kBrown, kRed}, {kLime, kBrown, kOrange}, {kOrange, kBrown, kYellow}}});
    m.push_back({"star",
                 1.0f,
                 {{1, Star(0.5f, 0.48f, 0.48f, 0.45f, 5)}, {2, Circle(0.4f, 0.6f, 0.06f), true}},
                 {{kYellow, kWhite}, {kOrange, kYellow}, {kSky, kWhite}}});
    m.push_back({"ice cream",
                 1.25f,
                 {{1, Poly({{0.22f, 0.55f}, {0.78f, 0.55f}, {0.5f, 0.02f}})},
                  {2, Circle(0.5f, 0.66f, 0.27f)},
                  {3, Circle(0.5f, 0.92f, 0.07f)},
                  {4, Box(0.3f, 0.58f, 0.36f, 0.66f), true},
                  {4, Box(0.6f, 0.7f, 0.66f, 0.78f), true}},
                 {{kTan, kPink, kRed, kWhite}, {kTan, kCream, kRed, kBrown}, {kTan, kLime, kRed, kWhite}}});
    m.push_back(
        {"cupcake",
         1.0f,
         {{1, Poly({{0.18f, 0.5f}, {0.82f, 0.5f}, {0.7f, 0.05f}, {0.3f, 0.05f}})},
          {2, Ellipse(0.5f, 0.56f, 0.4f, 0.16f)},
          {2, Ellipse(0.5f, 0.72f, 0.28f, 0.14f)},
          {3, Circle(0.5f, 0.9f, 0.08f)},
          {4, Box(0.34f, 0.08f, 0.38f, 0.46f), true},
          {4, Box(0.62f, 0.08f, 0.66f, 0.46f), true}},
         {{kSky, kPink, kRed, kBlue}, {kYellow, kWhite, kRed, kOrange}, {kPink, kBrown, kRed, kPurple}}});
    // The scarf is painted last, across the overlap of the two body circles (0.44 to 0.52). The
    // eyes are details in the hat's slot, so the hat is weighted like a detail too.
    m.push_back({"snowman",
                 1.3f,
                 {{1, Circle(0.5f, 0.27f, 0.25f)},
                  {1, Circle(0.5f, 0.62f, 0.18f)},
                  {2, Box(0.34f, 0.78f, 0.66f, 0.82f)},
                  {2, Box(0.39f, 0.8f, 0.61f, 0.98f)},
                  {3, Poly({{0.5f, 0.6f}, {0.5f, 0.66f}, {0.72f, 0.61f}}), true},
                  {2, Circle(0.43f, 0.68f, 0.03f), true},
                  {2, Circle(0.57f, 0.68f, 0.03f), true},
                  {4, Box(0.32f, 0.46f, 0.68f, 0.5f)}},
                 {{kWhite, kBlack, kOrange, kRed}, {kWhite, kNavy, kOrange, kGreen}}});
    m.push_back({"pumpkin",
                 0.85f,
                 {{1, Ellipse(0.5f, 0.42f, 0.45f, 0.36f)},
                  {2, Ellipse(0.5f, 0.42f, 0.13f, 0.36f)},
                  {3, Box(0.45f, 0.75f, 0.56f, 0.97f)},
                  {4, Poly({{0.28f, 0.5f}, {0.4f, 0.5f}, {0.34f, 0.62f}}), true},
                  {4, Poly({{0.6f, 0.5f}, {0.72f, 0.5f}, {0.66f, 0.62f}}), true},
                  {4, Poly({{0.3f, 0.3f}, {0.7f, 0.3f}, {0.6f, 0.2f}, {0.4f, 0.2f}}), true}},
                 {{kOrange, kYellow, kGreen, kBlack}}});
    m.push_back({"fir tree",
                 1.25f,
                 {{2, Box(0.42f, 0.02f, 0.58f, 0.16f)},
                  {1, Poly({{0.1f, 0.16f}, {0.9f, 0.16f}, {0.5f, 0.55f}})},
                  {1, Poly({{0.18f, 0.42f}, {0.82f, 0.42f}, {0.5f, 0.75f}})},
                  {1, Poly({{0.26f, 0.62f}, {0.74f, 0.62f}, {0.5f, 0.9f}})},
                  {3, Star(0.5f, 0.9f, 0.1f, 0.45f, 5)},
                  {4, Circle(0.36f, 0.28f, 0.04f), true},
                  {4, Circle(0.62f, 0.5f, 0.04f), true},
                  {4, Circle(0.66f, 0.24f, 0.04f), true}},
                 {{kGreen, kBrown, kYellow, kRed}, {kTeal, kBrown, kYellow, kPink}}});
    // The rays' inner corners lie at 0.48 * 0.62 = 0.298 from the centre, just inside the disc's
    // radius of 0.3, so the disc hides them and only the tips stick out.
    m.push_back({"sun",
                 1.0f,
                 {{2, Star(0.5f, 0.5f, 0.48f, 0.62f, 10)},
                  {1, Circle(0.5f, 0.5f, 0.3f)},
                  {3, Circle(0.4f, 0.56f, 0.04f), true},
                  {3, Circle(0.6f, 0.56f, 0.04f), true},
                  {3, Minus(Ellipse(0.5f, 0.44f, 0.14f, 0.1f), Ellipse(0.5f, 0.48f, 0.15f, 0.1f)), true}},
                 {{kYellow, kOrange, kBrown}}});
    m.push_back({"moon",
                 1.0f,
                 {{1, Minus(Circle(0.45f, 0.5f, 0.42f), Circle(0.66f, 0.6f, 0.34f))},
                  {2, Star(0.78f, 0.28f, 0.12f, 0.45f, 4), true},
                  {3, Circle(0.26f, 0.44f, 0.05f), true}},
                 {{kYellow, kWhite, kOrange}, {kCream, kYellow, kTan}}});
    // The nose repeats the hull's ellipse, cut at 0.75, so it follows the hull's outline exactly;
    // change both together. The flame's tip at -0.05 lies below the square and is not sampled.
    m.push_back({"rocket",
                 1.3f,
                 {{3, Poly({{0.3f, 0.12f}, {0.3f, 0.4f}, {0.12f, 0.12f}})},
                  {3, Poly({{0.7f, 0.12f}, {0.7f, 0.4f}, {0.88f, 0.12f}})},
                  {1, Ellipse(0.5f, 0.48f, 0.2f, 0.42f)},
                  {3, Both(Ellipse(0.5f, 0.48f, 0.2f, 0.42f), Box(0, 0.75f, 1, 1))},
                  {2, Circle(0.5f, 0.55f, 0.1f)},
                  {4, Poly({{0.4f, 0.08f}, {0.6f, 0.08f}, {0.5f, -0.05f}}), true}},
                 {{kWhite, kSky, kRed, kOrange}, {kGrey, kSky, kBlue, kYellow}}});
    // The centre panel repeats the canopy's shape within a column from 0.36 to 0.64, so the two
    // must be edited together.
    m.push_back(
        {"umbrella",
         1.0f,
         {{2, Box(0.47f, 0.12f, 0.53f, 0.6f)},
          {2, Minus(Circle(0.4f, 0.12f, 0.1f), Circle(0.4f, 0.12f, 0.05f))},
          {1, Both(Ellipse(0.5f, 0.55f, 0.46f, 0.4f), Box(0, 0.55f, 1, 1))},
          {3, Both(Both(Ellipse(0.5f, 0.55f, 0.46f, 0.4f), Box(0, 0.55f, 1, 1)), Box(0.36f, 0, 0.64f, 1))}},
         {{kRed, kBrown, kYellow}, {kPurple, kBrown, kPink}, {kBlue, kBrown, kSky}}});
    m.push_back(
        {"balloon",
         1.3f,
         {{2, Poly({{0.49f, 0.0f}, {0.53f, 0.0f}, {0.53f, 0.3f}, {0.49f, 0.3f}})},
          {1, Ellipse(0.5f, 0.6f, 0.34f, 0.36f)},
          {1, Poly({{0.44f, 0.22f}, {0.56f, 0.22f}, {0.5f, 0.28f}})},
          {3, Ellipse(0.38f, 0.72f, 0.06f, 0.1f), true}},
         {{kRed, kGrey, kWhite}, {kBlue, kGrey, kWhite}, {kGreen, kGrey, kWhite}, {kYellow, kGrey, kWhite}}});
    // Three nested ellipses share a centre and a flat cut at 0.92. Their lowest points at 0.06,
    // 0.18 and 0.28 set the thickness of rind and inner rim, and each must be painted after the
    // larger one.
    m.push_back({"watermelon",
                 0.7f,
                 {{2, Both(Ellipse(0.5f, 0.92f, 0.47f, 0.86f), Box(0, 0, 1, 0.92f))},
                  {3, Both(Ellipse(0.5f, 0.92f, 0.4f, 0.74f), Box(0, 0, 1, 0.92f))},
                  {1, Both(Ellipse(0.5f, 0.92f, 0.35f, 0.64f), Box(0, 0, 1, 0.92f))},
                  {4, Ellipse(0.36f, 0.7f, 0.035f, 0.07f), true},
                  {4, Ellipse(0.64f, 0.7f, 0.035f, 0.07f), true},
                  {4, Ellipse(0.5f, 0.5f, 0.035f, 0.07f), true}},
                 {{kRed, kGreen, kCream, kBlack}, {kPink, kLime, kWhite, kBrown}}});
    m.push_back({"butterfly",
                 0.9f,
                 {{1, Ellipse(0.28f, 0.64f, 0.22f, 0.24f)},
                  {1, Ellipse(0.72f, 0.64f, 0.22f, 0.24f)},
                  {2, Ellipse(0.3f, 0.28f, 0.16f, 0.17f)},
                  {2, Ellipse(0.7f, 0.28f, 0.16f, 0.17f)},
                  {3, Ellipse(0.5f, 0.48f, 0.06f, 0.4f)},
                  {4, Circle(0.27f, 0.66f, 0.07f), true},
                  {4, Circle(0.73f, 0.66f, 0.07f), true}},
                 {{kPurple, kPink, kBlack, kYellow},
                  {kOrange, kYellow, kBlack, kWhite},
                  {kSky, kBlue, kBlack, kWhite}}});
    // The three circles hang below the body's lower edge at 0.16, and the background between them
    // gives the wavy hem.
    m.push_back({"ghost",
                 1.1f,
                 {{1, Both(Ellipse(0.5f, 0.58f, 0.38f, 0.4f), Box(0, 0.5f, 1, 1))},
                  {1, Box(0.12f, 0.16f, 0.88f, 0.58f)},
                  {1, Circle(0.22f, 0.16f, 0.1f)},
                  {1, Circle(0.5f, 0.16f, 0.1f)},
                  {1, Circle(0.78f, 0.16f, 0.1f)},
                  {2, Ellipse(0.38f, 0.6f, 0.06f, 0.1f), true},
                  {2, Ellipse(0.62f, 0.6f, 0.06f, 0.1f), true},
                  {3, Ellipse(0.5f, 0.4f, 0.07f, 0.07f), true}},
                 {{kWhite, kBlack, kPink}, {kSky, kNavy, kPurple}}});
    // The ribbon follows the lid in the list so that it runs over it.
    m.push_back({"gift",
                 1.0f,
                 {{1, Box(0.1f, 0.05f, 0.9f, 0.7f)},
                  {3, Box(0.05f, 0.58f, 0.95f, 0.74f)},
                  {2, Box(0.43f, 0.05f, 0.57f, 0.74f)},
                  {2, Ellipse(0.36f, 0.82f, 0.13f, 0.09f)},
                  {2, Ellipse(0.64f, 0.82f, 0.13f, 0.09f)}},
                 {{kRed, kYellow, kPink}, {kBlue, kWhite, kSky}, {kGreen, kRed, kLime}}});
    // Uses five slots, more than the other motifs, so its palettes hold five colours.
    m.push_back({"owl",
                 1.15f,
                 {{1, Ellipse(0.5f, 0.45f, 0.38f, 0.42f)},
                  {1, Poly({{0.14f, 0.6f}, {0.2f, 0.95f}, {0.4f, 0.8f}})},
                  {1, Poly({{0.86f, 0.6f}, {0.8f, 0.95f}, {0.6f, 0.8f}})},
                  {2, Ellipse(0.5f, 0.3f, 0.22f, 0.24f)},
                  {3, Circle(0.34f, 0.62f, 0.12f)},
                  {3, Circle(0.66f, 0.62f, 0.12f)},
                  {4, Circle(0.34f, 0.62f, 0.05f), true},
                  {4, Circle(0.66f, 0.62f, 0.05f), true},
                  {5, Poly({{0.45f, 0.52f}, {0.55f, 0.52f}, {0.5f, 0.42f}}), true}},
                 {{kBrown, kTan, kWhite, kBlack, kOrange}, {kGrey, kCream, kYellow, kBlack, kOrange}}});
    // Keys must match the motif names exactly; a misspelt key is simply ignored and the motif
    // keeps its default of 6. Some motifs have to stay at 6, because MakePicture starts at that
    // width and needs at least one that fits.
    const std::map<std::string, int> minWidths = {
        {"cherries", 11},  {"rocket", 12}, {"umbrella", 11}, {"balloon", 10}, {"watermelon", 12},
        {"butterfly", 10}, {"sun", 10},    {"moon", 10},     {"snowman", 10}, {"fir tree", 9},
        {"owl", 11},       {"car", 9},     {"sailboat", 10}, {"flower", 10},  {"cupcake", 9},
        {"pumpkin", 10},   {"flag", 8}};
    for (Motif& motif : m)
        if (auto it = minWidths.find(motif.name); it != minWidths.end()) motif.minWidth = it->second;
    return m;
}

// The first levels are drawn by hand: at 4 and 5 pixels a shape needs every pixel placed.
struct Hand {
    const char* name;
    // Rows must all be as long as the first, which sets the width. A dot is an empty pixel.
    std::vector<std::string> rows;  // top row first
    // Every letter used in the rows other than the dot needs an entry, since FromHand looks it up
    // with at(), which throws if it is missing.
    std::map<char, Tenths> colours;
};

// The number of entries is also the first number drawn from motifs: with six here, 0 to 5 are hand
// drawn. Adding one shifts the motif choice of all later pictures.
std::vector<Hand> HandPictures() {
    return {
        {"heart", {".r.r.", "rwrrr", "rrrrr", ".rrr."}, {{'r', kRed}, {'w', kPink}}},
        {"mushroom", {".rr.", "rwrr", ".cc.", ".cc."}, {{'r', kRed}, {'w', kWhite}, {'c', kCream}}},
        {"smiley", {".yyy.", "ykyky", "yyyyy", "ykkky", ".yyy."}, {{'y', kYellow}, {'k', kBlack}}},
        {"fir tree",
         {"..g..", ".ggg.", "ggrgg", "..b..", "..b.."},
         {{'g', kGreen}, {'b', kBrown}, {'r', kRed}}},
        {"fish",
         {"......", ".ooo.o", "okooyo", "ooooyo", ".ooo.o", "......"},
         {{'o', kOrange}, {'k', kBlack}, {'y', kYellow}}},
        {"cherries",
         {"...gg.", "..b...", ".b.b..", "rr..rr", "rwr.rw", ".r...r"},
         {{'g', kGreen}, {'b', kBrown}, {'r', kRed}, {'w', kPink}}},
    };
}

// The colour of a pixel whose nut flag is false means nothing and must not be read as black. At()
// does not check bounds.
struct Grid {
    int w = 0, h = 0;
    std::vector<Tenths> colour;  // bottom row first
    std::vector<bool> nut;
    int At(int x, int y) const { return y * w + x; }
};

Grid FromHand(const Hand& hand) {
    Grid g;
    g.h = static_cast<int>(hand.rows.size());
    g.w = static_cast<int>(hand.rows[0].size());
    g.colour.resize(static_cast<size_t>(g.w * g.h));
    g.nut.resize(g.colour.size());
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            // Rows are typed from the top but the grid counts from the bottom: with four rows, y =
            // 0 reads rows[3].
            const char c = hand.rows[static_cast<size_t>(g.h - 1 - y)][static_cast<size_t>(x)];
            if (c == '.') continue;
            g.nut[static_cast<size_t>(g.At(x, y))] = true;
            g.colour[static_cast<size_t>(g.At(x, y))] = hand.colours.at(c);
        }
    return g;
}

// Works in two stages: first it settles which slot owns each pixel, then it paints colours from
// that map, repeating the painting until the number of colours is acceptable.
Grid Render(const Motif& motif, const std::vector<Tenths>& palette, int w, int h) {
    const int slots = static_cast<int>(palette.size());
    std::vector<int> region(static_cast<size_t>(w * h), 0);
    // The flag belongs to the slot, so one detail layer raises the weight of every layer that
    // shares its slot. Index 0, the background, stays false.
    std::vector<bool> isDetail(static_cast<size_t>(slots + 1), false);
    for (const Layer& l : motif.layers)
        if (l.detail) isDetail[static_cast<size_t>(l.slot)] = true;
    // Layers are defined in a square; a non-square picture keeps them undistorted in the middle.
    const float side = static_cast<float>(std::max(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<float> score(static_cast<size_t>(slots + 1), 0);
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly spread and
                    // off its borders.
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4;
                    const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4;
                    const float u = (px - static_cast<float>(w) / 2) / static_cast<float>(w) + 0.5f;
                    const float v = (py - static_cast<float>(h) / 2) / static_cast<float>(h) + 0.5f;
                    int hit = 0;
                    // Runs from the last layer back and stops at the first hit, which is the
                    // topmost layer at this point. No hit leaves 0, the background.
                    for (auto it = motif.layers.rbegin(); it != motif.layers.rend(); ++it)
                        if (it->inside(u, v)) {
                            hit = it->slot;
                            break;
                        }
                    // With 16 samples, a detail that covers six scores 13.2 against 10 for the
                    // rest and takes the pixel; an ordinary area would lose with six.
                    score[static_cast<size_t>(hit)] +=
                        hit > 0 && isDetail[static_cast<size_t>(hit)] ? 2.2f : 1.0f;
                }
            int best = 0;
            // Starting from background and replacing only on a strictly higher score means ties go
            // to the lower slot: a plain area covering 8 of 16 samples against 8 empty ones leaves
            // the pixel empty.
            for (int s = 1; s <= slots; ++s)
                if (score[static_cast<size_t>(s)] > score[static_cast<size_t>(best)]) best = s;
            region[static_cast<size_t>(y * w + x)] = best;
        }
    (void)side;

    Grid g;
    g.w = w;
    g.h = h;
    g.colour.resize(region.size());
    g.nut.resize(region.size());
    // Outside the picture counts as background, so figure pixels on the border are treated as
    // edges and neighbour lookups need no bounds checks of their own.
    auto slotAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return region[static_cast<size_t>(y * w + x)];
    };
    // Outline and shading each use up pixels that small pictures need for the figure. At width 11
    // there is an outline but no regular shading yet.
    const bool outline = w >= 11;
    const bool shade = w >= 12;
    std::vector<bool> edge(region.size(), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int s = slotAt(x, y);
            if (s == 0) continue;
            g.nut[static_cast<size_t>(g.At(x, y))] = true;
            // Looks at the four direct neighbours only; a pixel that touches background just at a
            // corner is not an edge.
            edge[static_cast<size_t>(g.At(x, y))] = slotAt(x - 1, y) == 0 || slotAt(x + 1, y) == 0 ||
                                                    slotAt(x, y - 1) == 0 || slotAt(x, y + 1) == 0;
        }
    // Shading tones per slot: light and dark edges, dropped for the smallest areas first when
    // the picture would pass twelve colours.
    std::vector<int> area(static_cast<size_t>(slots + 1), 0);
    for (int r : region) area[static_cast<size_t>(r)]++;
    std::vector<bool> shaded(static_cast<size_t>(slots + 1), shade);
    // Areas under ten pixels would be mostly edge tones, leaving little of their own colour, so
    // they start flat.
    for (int s = 1; s <= slots; ++s)
        if (area[static_cast<size_t>(s)] < 10) shaded[static_cast<size_t>(s)] = false;
    // Rewrites every figure pixel from the region map and the current shaded flags, so it can be
    // run again after a flag changes without traces of the previous pass.
    auto paint = [&] {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int s = slotAt(x, y);
                if (s == 0) continue;
                const size_t i = static_cast<size_t>(g.At(x, y));
                const Tenths base = palette[static_cast<size_t>(s - 1)];
                if (outline && edge[i]) {
                    g.colour[i] = kOutline;
                    continue;
                }
                // An outline pixel counts as different even within the same slot, so the light and
                // dark edges lie just inside the outline. The slot test comes first and also keeps
                // positions outside the grid from being used as an index.
                auto same = [&](int dx, int dy) {
                    const int nx = x + dx, ny = y + dy;
                    if (slotAt(nx, ny) != s) return false;
                    return !(outline && edge[static_cast<size_t>(g.At(nx, ny))]);
                };
                // Light is tested before dark, so a pixel that qualifies for both, such as one in
                // a strip one pixel wide, turns light. Here y grows upwards: (0, 1) is the pixel
                // above.
                if (shaded[static_cast<size_t>(s)] && (!same(0, 1) || !same(-1, 0)))
                    g.colour[i] = Shift(base, 2);
                else if (shaded[static_cast<size_t>(s)] && (!same(0, -1) || !same(1, 0)))
                    g.colour[i] = Shift(base, -2);
                else
                    g.colour[i] = base;
            }
    };
    // Ends because forcing the shading on sets shaded[1], which keeps that branch from running
    // again on the next pass, and every other repeat switches one slot off.
    for (;;) {
        paint();
        std::set<Tenths> used;
        // Empty pixels still hold a default colour, so counting them would add one that is not in
        // the picture.
        for (size_t i = 0; i < g.colour.size(); ++i)
            if (g.nut[i]) used.insert(g.colour[i]);
        // A single flat colour is no puzzle: small one-colour shapes get their edge shading.
        if (used.size() < 2 && !shaded[1]) {
            // Overrides both the width and the area limits. Setting index 0 as well has no effect,
            // since background is never painted.
            std::fill(shaded.begin(), shaded.end(), true);
            continue;
        }
        // The count includes the outline and every tone: five slots with three tones each plus the
        // outline could reach 16.
        if (used.size() <= 12) break;
        int smallest = -1;
        for (int s = 1; s <= slots; ++s)
            if (shaded[static_cast<size_t>(s)] &&
                (smallest < 0 || area[static_cast<size_t>(s)] < area[static_cast<size_t>(smallest)]))
                smallest = s;
        // Nothing is left to flatten, so the palette's own colours are accepted as they are.
        if (smallest < 0) break;
        shaded[static_cast<size_t>(smallest)] = false;
    }
    return g;
}

// Markers take the lowest figure pixels (left end first, then the right end): the silhouette
// keeps its shape and the locked nut sits where a player finds it.
void AddMarkers(Grid& g, int count) {
    // Counts the markers set so far; if the figure runs out of pixels first, fewer than count are
    // placed.
    int placed = 0;
    for (int y = 0; y < g.h && placed < count; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < g.w; ++x)
            if (g.nut[static_cast<size_t>(g.At(x, y))]) {
                if (first < 0) first = x;
                last = x;
            }
        // Rows below the figure may be empty, so the search moves up to the first row with a nut.
        if (first < 0) continue;
        g.colour[static_cast<size_t>(g.At(first, y))] = kMarker;
        ++placed;
        // In a row with a single nut both ends are the same pixel; the second marker then goes to
        // the left end of the next row that has one.
        if (placed < count && last != first) {
            g.colour[static_cast<size_t>(g.At(last, y))] = kMarker;
            ++placed;
        }
    }
}

// Multiplies by 25.5 and rounds half up in whole numbers: 1 gives 26, 5 gives 128 and 10 gives
// 255. The error is at most half a step of 255, so dividing by 255 and rounding to one decimal
// gives the same tenth back.
std::uint8_t Byte(int tenths) { return static_cast<std::uint8_t>((tenths * 51 + 1) / 2); }

Picture ToPicture(int number, const std::string& name, const Grid& g) {
    Picture p;
    p.number = number;
    p.name = name;
    p.width = g.w;
    p.height = g.h;
    // Zero filling makes every pixel fully transparent, so the loop only has to write the figure.
    p.rgba.resize(static_cast<size_t>(g.w * g.h * 4), 0);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const size_t src = static_cast<size_t>(g.At(x, y));
            if (!g.nut[src]) continue;
            // Flips to top row first, four bytes per pixel: in a 5 x 4 picture the bottom left
            // pixel, x = 0 and y = 0, starts at byte (3 * 5 + 0) * 4 = 60.
            const size_t dst = static_cast<size_t>(((g.h - 1 - y) * g.w + x) * 4);
            p.rgba[dst] = Byte(g.colour[src].r);
            p.rgba[dst + 1] = Byte(g.colour[src].g);
            p.rgba[dst + 2] = Byte(g.colour[src].b);
            p.rgba[dst + 3] = 255;
        }
    return p;
}

}  // namespace

// Expects a number from 0 to kPictureCount - 1; a negative one would pass the first test and index
// outside the hand pictures.
Picture MakePicture(int number) {
    static const std::vector<Hand> hands = HandPictures();
    static const std::vector<Motif> motifs = Motifs();
    if (number < static_cast<int>(hands.size())) {
        const Hand& hand = hands[static_cast<size_t>(number)];
        return ToPicture(number, hand.name, FromHand(hand));
    }
    // Counts motif pictures from 0, so the rotation starts with the first motif that fits.
    const int k = number - static_cast<int>(hands.size());
    // Width grows quickly at first and slowly later: 6 wide by level 6, 20 by the last level.
    const float t = static_cast<float>(number) / static_cast<float>(kPictureCount - 1);
    // A quarter of the way through, the root is 0.5 and the width 4 + 8 = 12; at the end it is 20.
    // The lower clamp matters for the first numbers, where the formula falls below 6.
    const int w = std::clamp(static_cast<int>(std::lround(4.0 + 16.0 * std::sqrt(t))), 6, 20);
    // Motifs that still read at this width take turns; colour variants change every round.
    std::vector<const Motif*> fitting;
    for (const Motif& m : motifs)
        if (m.minWidth <= w) fitting.push_back(&m);
    // The list of fitting motifs grows with the width, so the rotation does not continue evenly
    // where a new width admits more motifs.
    const Motif& motif = *fitting[static_cast<size_t>(k) % fitting.size()];
    // Adding the round, k / fitting.size(), is what changes the variant. If thirty motifs fit, k =
    // 31, 61 and 91 show the same motif and all leave 1 modulo 3, but with the round added they
    // become 32, 63 and 94, giving variants 2, 0 and 1.
    const auto& palette =
        motif.palettes[static_cast<size_t>(k / static_cast<int>(fitting.size()) + k) % motif.palettes.size()];
    // The upper clamp affects tall motifs at full width: 20 * 1.3 = 26 is cut to 24, which
    // squashes the picture slightly.
    const int h = std::clamp(static_cast<int>(std::lround(static_cast<float>(w) * motif.aspect)), 5, 24);
    Grid g = Render(motif, palette, w, h);
    // Picks 7, 11, 15 and so on. Pictures from 14 wide get two markers, smaller ones a single
    // marker.
    if (number >= 7 && number % 4 == 3) AddMarkers(g, w >= 14 ? 2 : 1);
    return ToPicture(number, motif.name, g);
}

// Built in order, so the picture at index i has number i.
std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    for (int i = 0; i < kPictureCount; ++i) all.push_back(MakePicture(i));
    return all;
}

}  // namespace nutpics
