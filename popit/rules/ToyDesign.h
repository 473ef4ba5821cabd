// A pop-it toy as its template describes it: an outline (star-shaped about the centre, so it is
// read as a radius per direction), the bubbles laid inside it with their group, and the settings
// the toy carries (flip axis, dressing mode, one colour per group). Units: the toy is about 2 wide;
// angles in radians.
#pragma once
#include <array>
#include <optional>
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
std::optional<GameMode> GameModeFromName(const std::string& name);

struct Rgb {
    float r = 1, g = 1, b = 1;
};

struct BubbleSpot {
    float x = 0, y = 0;  // centre on the toy's face
    int group = 0;       // the bubble group (row band) it belongs to
};

using Point = std::array<float, 2>;

struct ToyDesign {
    int number = 0;
    std::string name;   // "heart", "cat face", ...
    std::string angle;  // flip and exit axis: "x", "y" or "z"
    GameMode gameMode = GameMode::All;
    bool isSimpleDimpleSound = false;  // carried, read by nothing
    std::string PosAngle = "z";        // carried, read by nothing
    float bubbleRadius = 0.2f;
    std::vector<BubbleSpot> bubbles;
    std::vector<Rgb> colors;  // one per group
    int groups() const { return int(colors.size()); }

    // The outline's corners, counter-clockwise about the centre; keeps the radius table in step.
    void SetOutline(std::vector<Point> corners);
    const std::vector<Point>& outline() const { return outline_; }
    // The outline's radius towards direction `theta` (0 = right, counter-clockwise).
    float Radius(float theta) const;

private:
    std::vector<Point> outline_;
    std::vector<float> radii_;  // at whole degrees
};

inline constexpr int kTotalToys = 36;
// The colour buttons the dressing offers, so the most groups a toy may have.
inline constexpr int kMaxGroups = 8;

// The farthest point where the ray from the centre towards `theta` crosses the closed polygon.
float RayRadius(const std::vector<Point>& polygon, float theta);
// What makes a toy unplayable, or "" when it is sound: a bubble (with its rim) outside the outline,
// two bubbles overlapping, a group without bubbles, a bubble of a group without a colour.
std::string ToyProblem(const ToyDesign& toy);

}  // namespace popit::rules
