// Lines of a level ready to draw: per line its solid colour and the offsets of its pins, in order.
#pragma once
#include "frame/rules/Outcome.h"
#include <string>
#include <vector>

#include "pinstool/rules/PinExtraction.h"
#include "pinstool/rules/PinLevel.h"

namespace pinstool {

struct LinePoint {
    float x = 0, y = 0;  // world units from the pins' component, as the pins are placed
    bool operator==(const LinePoint&) const = default;
};

struct DrawnLine {
    colour tint;                    // solid along the whole line
    std::vector<LinePoint> points;  // one per pin of the line, in pressed order
};

// error "" when every line could be placed on these pins.
struct LevelLines : frame::Outcome {
    std::vector<DrawnLine> lines;
};

// Refuses a level whose lists differ in length or that names a pin this picture does not have
// (a file written for another picture), instead of drawing a wrong or partial level.
LevelLines LinesOnPins(const Level& level, const std::vector<Pin>& pins);

}  // namespace pinstool
