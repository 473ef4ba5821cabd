// Which screw a tap takes, whether a higher plate blocks it, and what its plate does after.
#pragma once

#include <optional>
#include <span>

#include "screwsort/rules/Geometry.h"

namespace screwsort::rules {

struct PickHit {
    int screwId = -1;
    int layer = 0;  // physics layer; higher is nearer the player
};

// Hits in ray order (duplicates ignored): the first hit, replaced only by a later one on a
// strictly higher layer, so ties keep the earlier one.
std::optional<PickHit> PickTopScrew(std::span<const PickHit> hitsInOrder);

// A shape that can cover screws of lower layers: a convex plate piece, or a disc (the area
// a plate hanging from one screw may swing through).
struct CoverShape {
    int layer = 0;
    std::span<const geom::Vec2> convex;  // used when non-empty
    geom::Vec2 discCentre;
    double discRadius = 0.0;
};

// The blocked test: a screw's head circle (radius 0 = its point) overlaps a shape standing
// on a layer higher than the screw's.
bool IsScrewBlocked(geom::Vec2 centre, double radius, int layer, std::span<const CoverShape> shapes);

enum class PlateHold {
    Fixed,     // two or more screws hold it
    Swinging,  // one screw left: under physics, hanging from that screw
    Falling,   // none left: under physics, falls away
};

// The plate's state once a screw has been taken and `screwsLeft` remain in its holder.
// Plates are only ever updated on a removal: a plate authored with one screw stays fixed
// until that screw is taken.
PlateHold PlateHoldAfterRemoval(int screwsLeft);

// Radius of the disc a plate can sweep turning about `pivot`: its farthest outline point.
double SwingRadius(geom::Vec2 pivot, std::span<const geom::Vec2> outline);

}  // namespace screwsort::rules
