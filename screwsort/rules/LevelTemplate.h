// The authored content of one level: layers of plates held by screws, plus its LevelData.
// World units are metres at Box2D scale; the board is about 6 x 8 centred on the origin.
#pragma once

#include <string>
#include <vector>

#include "screwsort/rules/ColorTable.h"
#include "screwsort/rules/Geometry.h"
#include "screwsort/rules/LevelData.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort {

struct ScrewDef {
    int hole = 0;  // index into the plate's holes: the screw stands there
    ColorName binderColor = ColorName::Global;
    BinderType binderType = BinderType::General;
    friend bool operator==(const ScrewDef&, const ScrewDef&) = default;
};

struct PlateDef {
    std::string name;
    Rgba tint{255, 255, 255, 255};      // plate glass colour; alpha 0-255 is its opacity
    geom::Polygon outline;              // drawn shape, simple polygon, CCW
    std::vector<geom::Polygon> pieces;  // convex cover of the outline, <= 8 points each (Box2D)
    std::vector<geom::Vec2> holes;      // drilled holes; screws stand in some of them
    std::vector<ScrewDef> screws;       // the plate's holder, in creation order
    friend bool operator==(const PlateDef&, const PlateDef&) = default;
};

struct LayerDef {
    int layer = 8;  // physics layer; a higher number is nearer the player
    std::vector<PlateDef> plates;
    friend bool operator==(const LayerDef&, const LayerDef&) = default;
};

struct LevelTemplate {
    std::string name;           // "1".."20"
    double screwRadius = 0.22;  // head radius: the picking and blocking circle
    LevelData levelData;
    std::vector<LayerDef> layers;  // ascending layer numbers: bottom first
};

// A screw as the board sees it, in creation order (layers, plates, holder order).
struct ScrewPlacement {
    int id = 0;          // creation-order index
    int plateIndex = 0;  // into FlattenPlates
    int layer = 0;
    geom::Vec2 position;
    ColorName binderColor = ColorName::Global;
    BinderType binderType = BinderType::General;
};

struct PlatePlacement {
    int index = 0;
    int layer = 0;
    const PlateDef* plate = nullptr;
};

std::vector<PlatePlacement> FlattenPlates(const LevelTemplate& t);
std::vector<ScrewPlacement> FlattenScrews(const LevelTemplate& t);

// Equality of content (LevelData's Print scratch excluded).
bool SameContent(const LevelTemplate& a, const LevelTemplate& b);

}  // namespace screwsort
