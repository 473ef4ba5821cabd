// Checks a level template against what the game relies on: valid Box2D plate pieces,
// holes on their plates, screws matching the box slots exactly, sane sizes.
#pragma once

#include <string>
#include <vector>

#include "screwsort/rules/LevelTemplate.h"

namespace screwsort {

// Limits of the format (world units are metres at Box2D scale).
namespace level_limits {
inline constexpr int kMinBoxCapacity = 2;
inline constexpr int kMaxBoxCapacity = 4;
inline constexpr int kMinWaitingSlots = 1;
inline constexpr int kMaxWaitingSlots = 8;         // the ninth slot hides the extra-slot offer
inline constexpr int kMaxPiecePoints = 8;          // Box2D's b2_maxPolygonVertices
inline constexpr double kMinPointSpacing = 0.005;  // Box2D welds closer points (b2_linearSlop)
inline constexpr double kMinPieceArea = 1e-4;
inline constexpr double kMaxCoordinate = 10.0;
inline constexpr double kMinPlateExtent = 0.1;
inline constexpr double kMinScrewRadius = 0.05;
inline constexpr double kMaxScrewRadius = 1.0;
inline constexpr int kMinLayer = 1;
inline constexpr int kMaxLayer = 31;
}  // namespace level_limits

// Every problem found, each naming its place; empty when the template is valid.
std::vector<std::string> ValidateTemplate(const LevelTemplate& level);

// One plate's pieces and outline on their own (used by the validator and the generator).
std::vector<std::string> ValidatePlateShape(const PlateDef& plate);

// Screws per (colour, kind) minus box slots per (colour, kind); all zero for a valid level.
struct CountMismatch {
    ColorName color;
    BinderType type;
    int screws;
    int slots;
};
std::vector<CountMismatch> CountMismatches(const LevelTemplate& level);

}  // namespace screwsort
