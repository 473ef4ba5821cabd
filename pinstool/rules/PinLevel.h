// The level record: entry i of each list describes line i; the file writes these fields in this order.
#pragma once
#include <vector>

#include "pinstool/rules/PinColour.h"

namespace pinstool {

struct Level {
    std::vector<std::vector<int>> listLineNames;  // per line, pin numbers in the order they were pressed
    std::vector<bool> listLinesDirection;         // per line, the direction chosen when it was started
    std::vector<colour> listColors;               // per line, the colour of its second pin

    bool operator==(const Level&) const = default;
};

}  // namespace pinstool
