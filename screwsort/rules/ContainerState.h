// Plain state of boxes and waiting slots, as the slot rules read it.
#pragma once

#include <optional>
#include <vector>

#include "screwsort/rules/Vocabulary.h"

namespace screwsort::rules {

struct ScrewInSlot {
    int id = -1;
    ColorName color = ColorName::Global;
    BinderType type = BinderType::General;
    bool landed = false;  // false while it still flies to the slot
};

struct SlotState {
    BinderType slotType = BinderType::General;  // ignored in the waiting bar
    std::optional<ScrewInSlot> screw;           // set the moment a screw is sent here
    bool IsAvailable() const { return !screw.has_value(); }
};

struct BoxContents {
    ColorName colorname = ColorName::Global;
    std::vector<SlotState> slots;
};

// A fresh, empty box for a BoxData entry's colour and slot kinds.
BoxContents MakeEmptyBox(ColorName color, const std::vector<BinderType>& slotTypes);
// A fresh, empty waiting bar.
std::vector<SlotState> MakeEmptyWaitingBar(int slotCount);

}  // namespace screwsort::rules
