// The 36 pop-it toys, made by rule so the set is the same on every run: an outline (a radius per
// direction, so every outline is star-shaped about its centre), the bubbles laid on a grid inside
// it and grouped by row band, and the settings each toy carries (flip axis, dressing mode, one
// colour per group). Units: the toy is about 2 wide; angles in radians.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace popit::rules {

enum class GameMode {
    All = 0,
    ColorOnly = 1,
    Nothing = 2,
    ColorsAndStickers = 3,
    SimpleDimple = 4,
    Glow = 5
};
const char* GameModeName(GameMode m);

struct Rgb {
    float r = 1, g = 1, b = 1;
};

struct BubbleSpot {
    float x = 0, y = 0;  // centre on the toy's face
    int group = 0;       // the bubble group (row band) it belongs to
};

struct ToyDesign {
    int number = 0;
    std::string name;   // "heart", "cat face", ...
    std::string angle;  // flip and exit axis: "x", "y" or "z"
    GameMode gameMode = GameMode::All;
    float bubbleRadius = 0.2f;
    std::vector<BubbleSpot> bubbles;
    std::vector<Rgb> colors;  // one per group
    int groups() const { return int(colors.size()); }
    // The outline's radius towards direction `theta` (0 = right, counter-clockwise).
    float Radius(float theta) const;
    int shape = 0;  // index into the outline table
};

inline constexpr int kTotalToys = 36;

// Toy `n` (0..35); the same numbers always give the same toys.
ToyDesign MakeToy(int n);
// The outline's corner points, `steps` of them, counter-clockwise.
std::vector<std::array<float, 2>> Outline(const ToyDesign& toy, int steps);

}  // namespace popit::rules
