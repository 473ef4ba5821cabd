// Slot totals and the authoring printout of a level's boxes.
#include "screwsort/rules/LevelData.h"

namespace screwsort {

int SumOfBoxSlots(const std::vector<BoxData>& boxes) {
    int total = 0;
    for (const BoxData& b : boxes) total += static_cast<int>(b.busSlots.size());
    return total;
}

// The total is a stored copy, so it does not follow later changes to boxData until this is called
// again.
void LevelData::getSlots() { totalSlots = SumOfBoxSlots(boxData); }

// Counts into the members `sum` and `eachColor`, so both must be zero on entry; the reset at the
// end keeps a second call from adding to the first one's figures.
std::vector<std::string> LevelData::Print() {
    for (const BoxData& b : boxData) {
        const int n = static_cast<int>(b.busSlots.size());
        sum += n;
        const int c = ToInt(b.busColor);
        // A colour outside the table still counts in the total but gets no line of its own, so the
        // colour lines can add up to less than the total.
        if (c >= 0 && c < kColorNameCount) eachColor[static_cast<std::size_t>(c)] += n;
    }
    std::vector<std::string> lines;
    lines.push_back("Total Box slots: " + std::to_string(sum));
    for (int c = 0; c < kColorNameCount; ++c) {
        const int count = eachColor[static_cast<std::size_t>(c)];
        if (count != 0) {
            std::string line = " ";
            line += ToString(static_cast<ColorName>(c));
            line += " : ";
            line += std::to_string(count);
            lines.push_back(std::move(line));
        }
    }
    eachColor.fill(0);
    sum = 0;
    return lines;
}

}  // namespace screwsort
