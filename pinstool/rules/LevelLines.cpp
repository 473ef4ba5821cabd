// Places each recorded line on the pins of its picture.
#include "pinstool/rules/LevelLines.h"

namespace pinstool {

// Looks up every pin number of every line in the picture's pin list and collects the offsets as
// points, keeping the order of lines and pins. The three lists must match in length first, because
// one index reads them all.
LevelLines LinesOnPins(const Level& level, const std::vector<Pin>& pins) {
    LevelLines result;
    const std::size_t count = level.listLineNames.size();
    if (level.listColors.size() != count || level.listLinesDirection.size() != count) {
        result.error = "The level's lists differ in length, so its lines cannot be drawn.";
        return result;
    }
    for (std::size_t i = 0; i < count; ++i) {
        DrawnLine line{level.listColors[i], {}};
        for (int number : level.listLineNames[i]) {
            // With 30 pins, numbers 0 to 29 pass and 30 is refused.
            if (number < 0 || static_cast<std::size_t>(number) >= pins.size()) {
                // Drops the lines already placed, so an error never comes with part of a level.
                result.lines.clear();
                result.error = "Line " + std::to_string(i) + " uses pin " + std::to_string(number) +
                               ", but the picture has " + std::to_string(pins.size()) + " pins.";
                return result;
            }
            const Pin& pin = pins[static_cast<std::size_t>(number)];
            line.points.push_back({pin.OffsetX(), pin.OffsetY()});
        }
        result.lines.push_back(std::move(line));
    }
    return result;
}

}  // namespace pinstool
