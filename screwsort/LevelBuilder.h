// Turns a level template into scene objects: the root with LevelData, one child per layer, each
// plate as a root whose first child is the body (glass, holes, collider) and whose second is the
// holder of its screws.
#pragma once

#include "engine/core/Engine.h"
#include "screwsort/rules/LevelTemplate.h"

namespace screwsort::scene {

struct LevelBuildOptions {
    eng::Vec3 position;  // the level root's world position
    float scale = 1;     // the level root's scale
};

eng::GameObject* BuildLevel(eng::Engine& e, const LevelTemplate& level, const LevelBuildOptions& options);

// Sorting order base of a physics layer: plates and their screws interleave by layer.
int SortingBase(int physicsLayer);

}  // namespace screwsort::scene
