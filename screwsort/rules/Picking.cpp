// Picking the top screw, the blocked test and plate hold.
#include "screwsort/rules/Picking.h"

#include <algorithm>
#include <vector>

namespace screwsort::rules {

// Answers tap questions from plain geometry and layer numbers, keeping no state between calls.
// Hits on layers 8, 9, 9 pick the second, as a tie does not replace it.
std::optional<PickHit> PickTopScrew(std::span<const PickHit> hitsInOrder) {
    std::optional<PickHit> top;
    std::vector<int> seen;
    for (const PickHit& h : hitsInOrder) {
        if (std::find(seen.begin(), seen.end(), h.screwId) != seen.end()) continue;
        seen.push_back(h.screwId);
        if (!top || h.layer > top->layer) top = h;
    }
    return top;
}

bool IsScrewBlocked(geom::Vec2 centre, double radius, int layer, std::span<const CoverShape> shapes) {
    for (const CoverShape& s : shapes) {
        if (s.layer <= layer) continue;
        if (!s.convex.empty()) {
            if (geom::CircleOverlapsConvex(centre, radius, s.convex)) return true;
        } else if (geom::Distance(centre, s.discCentre) < radius + s.discRadius) {
            return true;
        }
    }
    return false;
}

PlateHold PlateHoldAfterRemoval(int screwsLeft) {
    if (screwsLeft >= 2) return PlateHold::Fixed;
    return screwsLeft == 1 ? PlateHold::Swinging : PlateHold::Falling;
}

// Checking corners suffices, since no point on a straight edge is farther away than both its ends.
// An empty outline gives 0.
double SwingRadius(geom::Vec2 pivot, std::span<const geom::Vec2> outline) {
    double r = 0.0;
    for (const geom::Vec2& p : outline) r = std::max(r, geom::Distance(pivot, p));
    return r;
}

}  // namespace screwsort::rules
