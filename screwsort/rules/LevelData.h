// Per-level data every template carries: the boxes in conveyor order and the waiting bar size.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screwsort/rules/Vocabulary.h"

namespace screwsort {

struct BoxData {
    ColorName busColor = ColorName::Global;  // only screws of this colour go in
    std::vector<BinderType> busSlots;        // one entry per slot, left to right; size = capacity
    friend bool operator==(const BoxData&, const BoxData&) = default;
};

struct LevelData {
    std::vector<BoxData> boxData;    // conveyor order: entry 0 arrives first
    int slotsCountOfWaitingBar = 5;  // waiting slots at level start
    bool isLayerAnim = false;        // intro: true = layer by layer, false = piece by piece
    int totalSlots = 0;              // stored sum of all box slots (set by getSlots when authored)

    // Print's scratch state; the scene component's `go` list of screw objects lives there.
    int sum = 0;
    std::array<int, kColorNameCount> eachColor{};

    // Authoring aid: totalSlots = the sum of all busSlots lengths.
    void getSlots();

    // Authoring aid: the lines to log as errors ("Total Box slots: {0}", then " {0} : {1}" per
    // colour with slots, in ColorName order); resets the scratch state afterwards.
    std::vector<std::string> Print();
};

// Sum of all box slots: the number of screws the level must contain.
int SumOfBoxSlots(const std::vector<BoxData>& boxes);

}  // namespace screwsort
