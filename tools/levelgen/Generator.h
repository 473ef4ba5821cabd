// Turns the recipes into validated, solver-proven level templates, deterministically.
#pragma once

#include <string>
#include <vector>

#include "Recipes.h"
#include "screwsort/rules/LevelTemplate.h"

namespace levelgen {

struct LevelReport {
    int number = 0;
    int layers = 0, plates = 0, screws = 0, starScrews = 0, colors = 0, boxes = 0, waitingSlots = 0;
    int blockedAtStart = 0;  // screws a higher plate covers when the level starts
    int attempt = 0;         // which colour plan was kept
    double casualWinRate = 0.0;
    std::size_t solverNodes = 0;
    std::vector<int> solution;  // a winning tap order (screw ids)
};

struct Generation {
    std::vector<screwsort::LevelTemplate> levels;
    std::vector<LevelReport> reports;
    std::vector<std::string> errors;  // empty when every level was made
};

// Geometry of a recipe as plates with holes (no screws yet); hole clashes across layers
// are resolved here. Errors describe what the recipe must fix.
screwsort::LevelTemplate BuildLayout(const LevelRecipe& recipe, std::vector<std::string>& errors);

LevelReport Measure(const screwsort::LevelTemplate& level, std::uint64_t seed);

Generation GenerateAll();

// The bundle text for assets/streaming/torvixlevels; errors go to `errors`.
std::string GenerateBundleText(std::vector<std::string>& errors);

}  // namespace levelgen
