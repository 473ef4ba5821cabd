// Hand-composed, mirror-symmetric layouts for the twenty levels. The board is about 6 x 8
// units centred on the origin (x -3..3, y -4..4); screws have a 0.22 head radius.
#include "Recipes.h"

#include <cmath>

namespace levelgen {

using screwsort::ColorName;

namespace {

constexpr double W = 0.72;  // bar width: a screw head with a comfortable rim

Layer One(const Shape& s, Vec2 at, double deg = 0) { return {Placed(s, at, deg)}; }
// `at` places the right-hand copy; its mirror image stands on the left.
Layer Two(const Shape& s, Vec2 at, double deg = 0) {
    const Shape r = Placed(s, at, deg);
    return {MirroredX(r), r};
}
// `at` places the top-right copy; the other three are its mirror images.
Layer Four(const Shape& s, Vec2 at, double deg = 0) {
    const Shape r = Placed(s, at, deg);
    return {MirroredX(MirroredY(r)), MirroredY(r), MirroredX(r), r};
}
Layer operator+(Layer a, const Layer& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Vec2> Row(int k, double span, double y = 0) {
    std::vector<Vec2> v;
    for (int i = 0; i < k; ++i) v.push_back({k == 1 ? 0.0 : -span / 2 + span * i / (k - 1), y});
    return v;
}
std::vector<Vec2> Corners(double w, double h, double inset) {
    const double x = w / 2 - inset, y = h / 2 - inset;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}
std::vector<Vec2> Ring(int k, double radius, double startDeg) {
    std::vector<Vec2> v;
    for (int i = 0; i < k; ++i) {
        const double a = (startDeg + 360.0 * i / k) * 3.14159265358979323846 / 180.0;
        v.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return v;
}
Shape Bar(double length, int holes) { return Capsule(length, W, holes); }

// Reused groups.
Layer LadderRungs(double y, double length) {
    return One(Bar(length, 3), {0, y}) + One(Bar(length, 3), {0, 0}) + One(Bar(length, 3), {0, -y});
}
Layer CornerEls(double a, double b) { return Four(Ell(a, b, W, 0.3), {2.8, 3.6}, 180); }
Layer Petals(double r, double at) { return Four(Disc(r, 24, Ring(2, 0.5, 45)), {at, at}); }

LevelRecipe Make(int n, std::vector<Layer> layers, std::vector<ColorName> colors, int stars, bool mixed,
                 int bar, double lo, double hi) {
    LevelRecipe r;
    r.number = n;
    r.layers = std::move(layers);
    r.colors = std::move(colors);
    r.starScrews = stars;
    r.mixedCapacities = mixed;
    r.waitingSlots = bar;
    r.isLayerAnim = (n % 2 == 0);
    r.minWinRate = lo;
    r.maxWinRate = hi;
    r.shuffleWindow = n / 2;
    return r;
}

}  // namespace

std::vector<LevelRecipe> AllRecipes() {
    using C = ColorName;
    std::vector<LevelRecipe> all;

    // 1: a panel held under two straps: the first lesson that covered screws wait.
    all.push_back(Make(1, {One(Panel(4.4, 1.8, 0.4, Row(2, 3.2)), {0, 0}), Two(Bar(3.0, 2), {1.6, 0}, 90)},
                       {C::Red, C::DarkBlue}, 0, false, 5, 0.9, 1.0));

    // 2: two shelves pinned by a disc in the middle.
    all.push_back(Make(
        2,
        {One(Panel(5.0, 1.6, 0.4, Row(3, 3.8)), {0, 1.3}) + One(Panel(5.0, 1.6, 0.4, Row(3, 3.8)), {0, -1.3}),
         One(Disc(1.25, 24, Ring(3, 0.62, 90)), {0, 0})},
        {C::Red, C::Yellow, C::DarkBlue}, 0, false, 5, 0.85, 1.0));

    // 3: twin panels, a hub and a crossbar; the first star screws.
    all.push_back(Make(3,
                       {Two(Panel(2.2, 2.6, 0.4, Corners(2.2, 2.6, 0.45)), {1.35, 0}),
                        One(Disc(0.95, 24, Ring(2, 0.45, 90)), {0, 0}), One(Bar(3.0, 2), {0, 0.45})},
                       {C::Green, C::Purple, C::Orange}, 2, false, 5, 0.8, 1.0));

    // 4: two discs over a shelf, a long bar and two hanging straps.
    all.push_back(Make(4,
                       {Two(Disc(1.05, 24, Ring(2, 0.5, 90)), {1.4, 1.3}) +
                            One(Panel(4.6, 1.4, 0.4, Row(3, 3.6)), {0, -1.6}),
                        One(Bar(4.4, 3), {0, 0.4}), Two(Bar(2.4, 2), {1.8, -1.5}, 90)},
                       {C::Red, C::LightBlue, C::Yellow, C::Pink}, 2, false, 5, 0.7, 0.9));

    // 5 (hard): a cabinet: two big panels, twin discs, a crossed pair of bars, four caps.
    all.push_back(Make(5,
                       {One(Panel(5.4, 2.0, 0.45, Corners(5.4, 2.0, 0.45)), {0, 2.5}) +
                            One(Panel(5.4, 2.0, 0.45, Corners(5.4, 2.0, 0.45)), {0, -2.5}),
                        Two(Disc(1.0, 24, Ring(2, 0.45, 0)), {1.3, 0}), One(Bar(4.8, 3), {0, 0}, 35),
                        One(Bar(4.8, 2), {0, 0}, -35), Four(Disc(0.7, 20, Ring(2, 0.35, 0)), {2.0, 0.9})},
                       {C::Green, C::DarkBlue, C::Orange, C::Purple, C::PinkShade, C::Yellow}, 4, true, 5,
                       0.3, 0.45));

    // 6: a flower: four petals, a hexagon heart and a plus on top, framed by two bars.
    all.push_back(Make(6,
                       {Petals(0.95, 1.25) + One(Bar(3.2, 2), {0, 3.0}) + One(Bar(3.2, 2), {0, -3.0}),
                        One(Hexagon(1.2, 0.2, Ring(4, 0.7, 0)), {0, 0}), One(Plus(1.9, W, 0.3), {0, 0})},
                       {C::Red, C::ParrotColor, C::Brown, C::LightBlue, C::Yellow}, 3, true, 4, 0.6, 0.8));

    // 7: a ladder: three rungs, two rails over their ends, hubs over their middles.
    all.push_back(
        Make(7,
             {LadderRungs(2.4, 4.4), Two(Bar(6.6, 4), {2.2, 0}, 90),
              One(Disc(0.95, 24, Ring(2, 0.6, 0)), {0, 2.4}) + One(Disc(0.95, 24, Ring(2, 0.6, 0)), {0, 0}) +
                  One(Disc(0.95, 24, Ring(2, 0.6, 0)), {0, -2.4})},
             {C::Orange, C::Purple, C::Green, C::Pink, C::DarkBlue}, 3, true, 5, 0.55, 0.75));

    // 8: corner brackets around a square, four caps and a crossed pair of bars.
    all.push_back(Make(8,
                       {CornerEls(2.2, 2.2), One(Panel(3.0, 3.0, 0.5, Corners(3.0, 3.0, 0.5)), {0, 0}),
                        Four(Disc(0.9, 24, Ring(2, 0.6, 135)), {1.0, 1.0}), One(Bar(4.4, 2), {0, 0}, 45),
                        One(Bar(4.4, 2), {0, 0}, -45)},
                       {C::Red, C::Yellow, C::ParrotColor, C::Brown, C::PinkShade, C::LightBlue}, 4, false, 5,
                       0.5, 0.7));

    // 9: four triangles round a hexagon, two pillars, a hub on top.
    all.push_back(Make(9,
                       {Two(Triangle(1.5, 0.3, Ring(3, 0.75, -90)), {1.4, 1.9}) +
                            Two(Triangle(1.5, 0.3, Ring(3, 0.75, -90)), {1.4, -1.9}, 180),
                        One(Hexagon(1.3, 0.2, Ring(6, 0.85, 0)), {0, 0}), Two(Bar(3.6, 2), {1.4, 0}, 90),
                        One(Disc(0.75, 24, Ring(2, 0.3, 90)), {0, 0})},
                       {C::Green, C::Orange, C::Pink, C::Purple, C::Red, C::ParrotColor}, 4, true, 5, 0.45,
                       0.65));

    // 10 (hard): brackets, two panels, twin wheels, a cross of bars, four hexagon caps.
    all.push_back(Make(10,
                       {CornerEls(2.0, 2.4),
                        One(Panel(4.0, 2.2, 0.45, Corners(4.0, 2.2, 0.45)), {0, 1.6}) +
                            One(Panel(4.0, 2.2, 0.45, Corners(4.0, 2.2, 0.45)), {0, -1.6}),
                        Two(Disc(0.9, 24, Ring(3, 0.45, 90)), {1.0, 0}), One(Bar(5.4, 3), {0, 0}, 90),
                        One(Bar(5.0, 3), {0, 0}), Four(Hexagon(0.75, 0.15, Ring(2, 0.35, 0)), {1.6, 1.6})},
                       {C::Red, C::DarkBlue, C::Yellow, C::Green, C::Purple, C::Orange, C::Global, C::Pink},
                       6, true, 5, 0.15, 0.3));

    // 11: a window frame with a plus in the middle and four caps over its arms.
    all.push_back(Make(
        11,
        {One(Bar(5.2, 3), {0, 3.2}) + One(Bar(5.2, 3), {0, -3.2}), Two(Bar(5.0, 3), {2.5, 0}, 90),
         One(Plus(2.0, W, 0.3), {0, 0}),
         Two(Disc(0.85, 24, Ring(2, 0.6, 90)), {1.64, 0}) + One(Disc(0.85, 24, Ring(2, 0.6, 0)), {0, 1.64}) +
             One(Disc(0.85, 24, Ring(2, 0.6, 0)), {0, -1.64})},
        {C::Pink, C::Brown, C::LightBlue, C::Orange, C::Green, C::DarkBlue, C::Yellow}, 4, false, 5, 0.45,
        0.6));

    // 12: the ladder again, with hexagon hubs and a diagonal cross on top.
    all.push_back(Make(12,
                       {LadderRungs(2.6, 4.4), Two(Bar(6.6, 4), {2.2, 0}, 90),
                        One(Hexagon(0.95, 0.2, Ring(2, 0.62, 0)), {0, 2.6}) +
                            One(Hexagon(0.95, 0.2, Ring(2, 0.62, 0)), {0, 0}) +
                            One(Hexagon(0.95, 0.2, Ring(2, 0.62, 0)), {0, -2.6}),
                        One(Bar(5.0, 2), {0, 0}, 50), One(Bar(5.0, 2), {0, 0}, -50)},
                       {C::Red, C::Purple, C::ParrotColor, C::Yellow, C::Brown, C::Pink, C::DarkBlue}, 4,
                       true, 5, 0.4, 0.55));

    // 13: a rosette of hexagons round a big one, a turned plus and a spine.
    all.push_back(
        Make(13,
             {Four(Hexagon(0.95, 0.2, Ring(3, 0.5, 90)), {1.3, 2.3}) +
                  Two(Hexagon(0.95, 0.2, Ring(3, 0.5, 90)), {2.0, 0}),
              One(Hexagon(1.2, 0.2, Ring(6, 0.75, 30)), {0, 0}), One(Plus(1.6, W, 0.3), {0, 0}, 45),
              One(Bar(5.8, 2), {0, 0}, 90)},
             {C::Green, C::Orange, C::LightBlue, C::PinkShade, C::Red, C::Purple, C::Yellow, C::Global}, 5,
             true, 5, 0.35, 0.5));

    // 14: brackets and twin panels under a crossed pair of bars with caps on its ends.
    all.push_back(
        Make(14,
             {CornerEls(2.2, 2.2), Two(Panel(1.8, 2.6, 0.4, Corners(1.8, 2.6, 0.42)), {1.05, 0}),
              One(Bar(5.0, 3), {0, 0}, 35), One(Bar(5.0, 2), {0, 0}, -35),
              Four(Disc(0.82, 24, Ring(2, 0.57, 90)), {2.05, 1.43})},
             {C::Brown, C::Pink, C::ParrotColor, C::DarkBlue, C::Yellow, C::Green, C::PinkShade, C::Red}, 5,
             true, 5, 0.3, 0.45));

    // 15 (hard): the flower inside a frame, with caps over the plus and a long cross on top.
    all.push_back(Make(
        15,
        {Petals(0.95, 1.3) + One(Bar(4.4, 3), {0, 3.3}) + One(Bar(4.4, 3), {0, -3.3}),
         One(Hexagon(1.2, 0.2, Ring(4, 0.7, 0)), {0, 0}) + Two(Bar(2.0, 2), {2.6, 0}, 90),
         One(Plus(1.9, W, 0.3), {0, 0}),
         Two(Disc(0.82, 24, Ring(2, 0.57, 90)), {1.54, 0}) +
             One(Disc(0.82, 24, Ring(2, 0.57, 0)), {0, 1.54}) +
             One(Disc(0.82, 24, Ring(2, 0.57, 0)), {0, -1.54}),
         One(Bar(6.0, 2), {0, 0}, 45), One(Bar(6.0, 2), {0, 0}, -45)},
        {C::Purple, C::Yellow, C::Red, C::LightBlue, C::Orange, C::Green, C::Brown, C::Pink, C::DarkBlue}, 6,
        true, 5, 0.1, 0.22));

    // 16: a ladder on its side: three posts, two rails, hubs and a steep cross.
    all.push_back(Make(
        16,
        {One(Bar(5.6, 3), {-1.9, 0}, 90) + One(Bar(5.6, 3), {0, 0}, 90) + One(Bar(5.6, 3), {1.9, 0}, 90),
         One(Bar(5.0, 4), {0, 2.8}) + One(Bar(5.0, 4), {0, -2.8}),
         One(Disc(0.9, 24, Ring(2, 0.6, 0)), {0, 0}) + Two(Disc(0.8, 24, Ring(2, 0.57, 90)), {1.9, 0}),
         One(Bar(5.4, 2), {0, 0}, 60), One(Bar(5.4, 2), {0, 0}, -60)},
        {C::Orange, C::Global, C::Green, C::PinkShade, C::Red, C::LightBlue, C::Brown, C::Purple, C::Yellow},
        6, true, 5, 0.25, 0.4));

    // 17: the window frame with caps and a cross, ten colours.
    all.push_back(Make(
        17,
        {One(Bar(5.2, 3), {0, 3.2}) + One(Bar(5.2, 3), {0, -3.2}), Two(Bar(5.0, 3), {2.5, 0}, 90),
         One(Plus(2.0, W, 0.3), {0, 0}),
         Two(Disc(0.85, 24, Ring(2, 0.6, 90)), {1.64, 0}) + One(Disc(0.85, 24, Ring(2, 0.6, 0)), {0, 1.64}) +
             One(Disc(0.85, 24, Ring(2, 0.6, 0)), {0, -1.64}),
         One(Bar(5.6, 2), {0, 0}, 40), One(Bar(5.6, 2), {0, 0}, -40)},
        {C::Red, C::Yellow, C::DarkBlue, C::Green, C::Pink, C::ParrotColor, C::Orange, C::Purple,
         C::LightBlue, C::Brown},
        7, true, 5, 0.22, 0.37));

    // 18: the hexagon rosette with a turned plus, a spine and a cross.
    all.push_back(
        Make(18,
             {Four(Hexagon(0.95, 0.2, Ring(3, 0.5, 90)), {1.3, 2.3}) +
                  Two(Hexagon(0.95, 0.2, Ring(3, 0.5, 90)), {2.0, 0}),
              One(Hexagon(1.2, 0.2, Ring(6, 0.75, 30)), {0, 0}), One(Plus(1.6, W, 0.3), {0, 0}, 45),
              One(Bar(5.8, 2), {0, 0}, 90), One(Bar(6.0, 2), {0, 0}, 60), One(Bar(6.0, 2), {0, 0}, -60)},
             {C::PinkShade, C::Green, C::Red, C::Yellow, C::DarkBlue, C::Orange, C::Global, C::Purple,
              C::Pink, C::ParrotColor},
             7, true, 5, 0.2, 0.33));

    // 19: brackets, panels, wheels and capped crosses: eleven colours.
    all.push_back(Make(19,
                       {CornerEls(2.2, 2.2), Two(Panel(1.8, 2.6, 0.4, Corners(1.8, 2.6, 0.42)), {1.05, 0}),
                        One(Disc(0.9, 24, Ring(3, 0.45, 90)), {0, 0}), One(Bar(5.0, 3), {0, 0}, 35),
                        One(Bar(5.0, 2), {0, 0}, -35), Four(Disc(0.82, 24, Ring(2, 0.57, 90)), {2.05, 1.43})},
                       {C::Red, C::Green, C::Yellow, C::ParrotColor, C::LightBlue, C::DarkBlue, C::Purple,
                        C::PinkShade, C::Pink, C::Orange, C::Brown},
                       7, true, 5, 0.17, 0.3));

    // 20 (hard): everything at once, all twelve colours.
    all.push_back(Make(20,
                       {CornerEls(2.0, 2.4),
                        One(Panel(4.0, 2.2, 0.45, Corners(4.0, 2.2, 0.45)), {0, 1.6}) +
                            One(Panel(4.0, 2.2, 0.45, Corners(4.0, 2.2, 0.45)), {0, -1.6}),
                        Two(Disc(0.9, 24, Ring(3, 0.45, 90)), {1.0, 0}), One(Bar(5.4, 3), {0, 0}, 90),
                        One(Bar(5.0, 3), {0, 0}), Four(Hexagon(0.75, 0.15, Ring(2, 0.35, 0)), {1.6, 1.6}),
                        One(Bar(6.4, 2), {0, 0}, 55), One(Bar(6.4, 2), {0, 0}, -55),
                        One(Bar(3.6, 3), {0, 3.55}) + One(Bar(3.6, 3), {0, -3.55})},
                       {C::Global, C::Green, C::Yellow, C::ParrotColor, C::LightBlue, C::DarkBlue, C::Purple,
                        C::PinkShade, C::Red, C::Pink, C::Orange, C::Brown},
                       8, true, 5, 0.05, 0.15));
    return all;
}

}  // namespace levelgen
