// Where slots stand: box slot rows, the waiting bar's rows, re-centring and the extra slot.
// x values are world units; the bar's arithmetic assumes a bar at x 0 with spacing 1.
#pragma once

#include <vector>

namespace screwsort::rules {

struct SlotRow {
    double startValue = 0.0;          // x of the next slot to create
    double distanceBTEachSlot = 0.0;  // spacing
};

// Box.GetStartValue: 2 slots -> x-0.4 step 0.8; 3 -> x-0.7 step 0.7; 4 -> x-1.05 step 0.7;
// any other quantity leaves `current` unchanged.
SlotRow BoxGetStartValue(int quantity, double boxX, SlotRow current);

// Slot centres of a box of `capacity` at boxX (empty for other capacities).
std::vector<double> BoxSlotXs(int capacity, double boxX);

struct BarStart {
    double startValue = 0.0;  // the field after the call
    double returned = 0.0;    // what GetStartValue returns
};

// WaitingBar.GetStartValue(quantity, ch): 'n' uses quantity-1, 'y' quantity; startValue =
// x + q*0.5 and -startValue is returned; any other letter changes nothing and returns
// -currentStartValue.
BarStart WaitingBarGetStartValue(int quantity, char ch, double barX, double currentStartValue);

// Slot centres after WaitingBar.InitializeBox.
std::vector<double> WaitingBarInitialSlotXs(int capacity, double barX, double spacing);

struct ExtraSlotSpot {
    bool visible = true;
    double x = 0.0;  // local x in the bar
};

// The locked extra slot after re-centring with n slots: x = n*0.5 for 5..8, else 0;
// hidden from 9 slots on.
ExtraSlotSpot ExtraSlotAfterRearrange(int slotCount);

// First slot x after re-centring: first two levels -(n-1)/2; later -n/2 up to 8 slots
// (room for the extra slot at the right), -(n-1)/2 from 9 on.
double RearrangeFirstX(int slotCount, int currLevel);
std::vector<double> RearrangedSlotXs(int slotCount, int currLevel, double spacing);

// Slots taking part in the greeting wave: the first six at most.
int StartWaveSlotCount(int slotCount);

}  // namespace screwsort::rules
