// Slot positions of boxes and the waiting bar.
#include "screwsort/rules/SlotLayout.h"

#include <algorithm>

namespace screwsort::rules {

// Works out x positions for box slots, the waiting bar and its extra slot with pure functions that
// share no state. Each row is found the same way: one function gives the first x, then a loop adds
// the spacing for every further slot.
SlotRow BoxGetStartValue(int quantity, double boxX, SlotRow current) {
    switch (quantity) {
        case 2:
            return {boxX - 0.4, 0.8};
        case 3:
            return {boxX - 0.7, 0.7};
        case 4:
            return {boxX - 1.05, 0.7};
        default:
            return current;
    }
}

std::vector<double> BoxSlotXs(int capacity, double boxX) {
    // This check comes first because other capacities would fall through to the zeroed row passed
    // as current and stack every slot at x 0. Capacity 3 at x 0 gives -0.7, 0, 0.7.
    if (capacity < 2 || capacity > 4) return {};
    const SlotRow row = BoxGetStartValue(capacity, boxX, {});
    std::vector<double> xs;
    for (int i = 0; i < capacity; ++i) xs.push_back(row.startValue + i * row.distanceBTEachSlot);
    return xs;
}

BarStart WaitingBarGetStartValue(int quantity, char ch, double barX, double currentStartValue) {
    int q = 0;
    if (ch == 'n')
        q = quantity - 1;
    else if (ch == 'y')
        q = quantity;
    else
        return {currentStartValue, -currentStartValue};
    const double start = barX + q * 0.5;
    return {start, -start};
}

std::vector<double> WaitingBarInitialSlotXs(int capacity, double barX, double spacing) {
    // InitializeBox keeps the returned value as its running start.
    double x = WaitingBarGetStartValue(capacity, 'n', barX, 0.0).returned;
    std::vector<double> xs;
    for (int i = 0; i < capacity; ++i, x += spacing) xs.push_back(x);
    return xs;
}

ExtraSlotSpot ExtraSlotAfterRearrange(int slotCount) {
    if (slotCount >= 9) return {false, 0.0};
    if (slotCount >= 5) return {true, slotCount * 0.5};
    return {true, 0.0};
}

double RearrangeFirstX(int slotCount, int currLevel) {
    if (currLevel < 2) return -(slotCount - 1) * 0.5;
    // Keep this bound in step with ExtraSlotAfterRearrange: seven slots run from -3.5 to 2.5 at
    // spacing 1, and the extra slot lands on 3.5, the next place.
    return slotCount <= 8 ? -slotCount * 0.5 : -(slotCount - 1) * 0.5;
}

std::vector<double> RearrangedSlotXs(int slotCount, int currLevel, double spacing) {
    std::vector<double> xs;
    double x = RearrangeFirstX(slotCount, currLevel);
    for (int i = 0; i < slotCount; ++i, x += spacing) xs.push_back(x);
    return xs;
}

int StartWaveSlotCount(int slotCount) { return std::clamp(slotCount, 0, 6); }

}  // namespace screwsort::rules
