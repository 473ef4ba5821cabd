// The outline is kept as corners and read through a table of radii at whole degrees, interpolated
// between them: meshes and touch areas ask for the radius thousands of times per toy.
#include "popit/rules/ToyDesign.h"

#include <algorithm>
#include <cmath>

namespace popit::rules {
namespace {
constexpr float kPi = 3.14159265358979f;
}

const char* GameModeName(GameMode m) {
    switch (m) {
        case GameMode::All:
            return "All";
        case GameMode::ColorOnly:
            return "ColorOnly";
        case GameMode::Nothing:
            return "Nothing";
        case GameMode::ColorsAndStickers:
            return "ColorsAndStickers";
        case GameMode::SimpleDimple:
            return "SimpleDimple";
        case GameMode::Glow:
            return "Glow";
    }
    return "All";
}

// Searches by comparing with GameModeName, so the two directions share one spelling. The match is
// exact and case-sensitive. A new mode must be added to this list as well as to the switch, or its
// name reads back as nullopt.
std::optional<GameMode> GameModeFromName(const std::string& name) {
    for (GameMode m : {GameMode::All, GameMode::ColorOnly, GameMode::Nothing, GameMode::ColorsAndStickers,
                       GameMode::SimpleDimple, GameMode::Glow})
        if (name == GameModeName(m)) return m;
    return std::nullopt;
}

// Returns 0 when no edge is hit, as with an empty polygon. The modulo joins the last corner to the
// first, so the corners need no repeated end point.
float RayRadius(const std::vector<Point>& poly, float theta) {
    float dx = std::cos(theta), dy = std::sin(theta), best = 0;
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        auto a = poly[i], b = poly[(i + 1) % n];
        float ex = b[0] - a[0], ey = b[1] - a[1];
        // Cross products solve t * d = a + u * e. For the edge (1,-1) to (1,1) and theta 0, den is
        // 2, t is 2 / 2 = 1 and u is 1 / 2, the middle of the edge.
        float den = dx * ey - dy * ex;
        // An edge parallel to the ray has no single crossing, and dividing by its near-zero den
        // would give a meaningless distance.
        if (std::abs(den) < 1e-9f) continue;
        float t = (a[0] * ey - a[1] * ex) / den;  // along the ray
        float u = (a[0] * dy - a[1] * dx) / den;  // along the edge
        // A little slack at the ends: a ray through a corner must not slip between its two edges.
        if (t > 0 && u >= -1e-4f && u <= 1 + 1e-4f) best = std::max(best, t);
    }
    return best;
}

void ToyDesign::SetOutline(std::vector<Point> corners) {
    outline_ = std::move(corners);
    radii_.assign(360, 0);
    for (int i = 0; i < 360; ++i) radii_[size_t(i)] = RayRadius(outline_, 2 * kPi * float(i) / 360);
}

float ToyDesign::Radius(float theta) const {
    if (radii_.empty()) return 0;
    // fmod keeps the sign of its input, so ten whole turns are added first to lift negative angles
    // such as those from atan2: -pi/2 gives -90 + 3600 = 3510, which becomes 270.
    float f = std::fmod(theta / (2 * kPi) * 360 + 3600, 360.0f);
    int i = int(f);
    float w = f - float(i);
    // The modulo wraps the upper neighbour, so 359.5 degrees blends entries 359 and 0 half and
    // half.
    return radii_[size_t(i % 360)] * (1 - w) + radii_[size_t((i + 1) % 360)] * w;
}

// Returns the first problem found, so later checks may rely on earlier ones.
std::string ToyProblem(const ToyDesign& toy) {
    if (toy.outline().size() < 3) return "the outline has fewer than 3 corners";
    if (toy.bubbles.empty()) return "no bubbles";
    // The negated form refuses NaN too.
    if (!(toy.bubbleRadius > 0)) return "the bubble radius is not positive";
    if (toy.colors.empty() || toy.groups() > kMaxGroups) return "not 1 to 8 group colours";
    std::vector<int> perGroup(toy.colors.size(), 0);
    for (size_t i = 0; i < toy.bubbles.size(); ++i) {
        const BubbleSpot& b = toy.bubbles[i];
        if (b.group < 0 || b.group >= toy.groups())
            return "bubble " + std::to_string(i) + " is in group " + std::to_string(b.group) +
                   ", which has no colour";
        // Indexing is valid here because the group range was checked just above.
        ++perGroup[size_t(b.group)];
        float rho = std::hypot(b.x, b.y);
        if (rho + toy.bubbleRadius > toy.Radius(std::atan2(b.y, b.x)))
            return "bubble " + std::to_string(i) + " reaches outside the outline";
        // Starting at i + 1 compares each pair once. Bubbles exactly two radii apart touch and
        // pass.
        for (size_t j = i + 1; j < toy.bubbles.size(); ++j)
            if (std::hypot(toy.bubbles[j].x - b.x, toy.bubbles[j].y - b.y) < 2 * toy.bubbleRadius)
                return "bubbles " + std::to_string(i) + " and " + std::to_string(j) + " overlap";
    }
    for (size_t g = 0; g < perGroup.size(); ++g)
        if (perGroup[g] == 0) return "group " + std::to_string(g) + " has no bubbles";
    return "";
}

}  // namespace popit::rules
