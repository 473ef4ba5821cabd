// Constructors of empty containers.
#include "screwsort/rules/ContainerState.h"

namespace screwsort::rules {

// Builds containers whose slots hold no screw, so each slot starts available.
BoxContents MakeEmptyBox(ColorName color, const std::vector<BinderType>& slotTypes) {
    BoxContents box;
    box.colorname = color;
    for (BinderType t : slotTypes) box.slots.push_back({t, std::nullopt});
    return box;
}

// A zero or negative count gives a bar without slots; cast directly, -1 would become a huge size.
std::vector<SlotState> MakeEmptyWaitingBar(int slotCount) {
    return std::vector<SlotState>(static_cast<std::size_t>(slotCount > 0 ? slotCount : 0));
}

}  // namespace screwsort::rules
