// The twenty hand-composed level layouts and their tuning (colours, stars, bar, difficulty).
#pragma once

#include <vector>

#include "Shapes.h"
#include "screwsort/rules/Vocabulary.h"

namespace levelgen {

using Layer = std::vector<Shape>;

struct LevelRecipe {
    int number = 0;
    std::vector<Layer> layers;  // bottom first
    std::vector<screwsort::ColorName> colors;
    int starScrews = 0;            // StartHead screws, each with a star slot waiting for it
    bool mixedCapacities = false;  // boxes of 2 and 4 as well as 3
    int waitingSlots = 5;
    bool isLayerAnim = false;
    // Share of casual playthroughs (box-fitting taps first, otherwise any free screw) that win.
    double minWinRate = 0.0, maxWinRate = 1.0;
    int shuffleWindow = 0;  // starting disorder of colours against a possible removal order
};

std::vector<LevelRecipe> AllRecipes();

}  // namespace levelgen
