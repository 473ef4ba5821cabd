// Small hand-made levels for the rules tests.
#pragma once

#include <vector>

#include "screwsort/rules/LevelTemplate.h"

namespace screwsort::testing {

// An axis-aligned square plate with screws at the given holes (one convex piece).
inline PlateDef SquarePlate(const char* name, geom::Vec2 c, double half, std::vector<geom::Vec2> holes,
                            std::vector<ScrewDef> screws) {
    PlateDef p;
    p.name = name;
    p.outline = {{c.x - half, c.y - half},
                 {c.x + half, c.y - half},
                 {c.x + half, c.y + half},
                 {c.x - half, c.y + half}};
    p.pieces = {p.outline};
    p.holes = std::move(holes);
    p.screws = std::move(screws);
    return p;
}

inline ScrewDef S(int hole, ColorName c, BinderType t = BinderType::General) { return {hole, c, t}; }

inline BoxData Box(ColorName c, std::vector<BinderType> slots) { return {c, std::move(slots)}; }
inline std::vector<BinderType> Plain(int n) {
    return std::vector<BinderType>(static_cast<std::size_t>(n), BinderType::General);
}

inline LevelTemplate MakeLevel(std::vector<LayerDef> layers, std::vector<BoxData> boxes, int bar) {
    LevelTemplate t;
    t.name = "1";
    t.screwRadius = 0.2;
    t.layers = std::move(layers);
    t.levelData.boxData = std::move(boxes);
    t.levelData.slotsCountOfWaitingBar = bar;
    t.levelData.getSlots();
    return t;
}

}  // namespace screwsort::testing

namespace screwsort::testing {

// Plate A (layer 8) holds two red screws; plate B (layer 9) covers A's first screw and holds
// two red screws of its own. Two red boxes of two.
inline LevelTemplate CoveredLevel(int bar = 2) {
    LayerDef bottom{8,
                    {SquarePlate("A", {0, 0}, 1.0, {{-0.5, 0.5}, {0.5, -0.5}},
                                 {S(0, ColorName::Red), S(1, ColorName::Red)})}};
    LayerDef top{9,
                 {SquarePlate("B", {0, 0.9}, 0.6, {{-0.3, 0.9}, {0.3, 0.9}},
                              {S(0, ColorName::Red), S(1, ColorName::Red)})}};
    return MakeLevel({bottom, top}, {Box(ColorName::Red, Plain(2)), Box(ColorName::Red, Plain(2))}, bar);
}

// Two green screws on a top plate cover two red screws below; the red box comes first, so
// both greens must wait in the bar: winnable with 3 waiting slots, lost with 2.
inline LevelTemplate DigLevel(int bar) {
    LayerDef bottom{8,
                    {SquarePlate("Low", {0, 0}, 1.0, {{-0.5, 0}, {0.5, 0}},
                                 {S(0, ColorName::Red), S(1, ColorName::Red)})}};
    LayerDef top{9,
                 {SquarePlate("High", {0, 0}, 0.8, {{-0.4, 0.4}, {0.4, -0.4}},
                              {S(0, ColorName::Green), S(1, ColorName::Green)})}};
    return MakeLevel({bottom, top}, {Box(ColorName::Red, Plain(2)), Box(ColorName::Green, Plain(2))}, bar);
}

}  // namespace screwsort::testing
