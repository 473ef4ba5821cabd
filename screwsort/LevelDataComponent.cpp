// LevelData's authoring aids delegate to the rules' LevelData.
#include "screwsort/LevelDataComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace screwsort::scene {

// Carries a level's box data on a scene object: Assign copies it from the rules' type, getSlots
// recomputes totalSlots from the boxes, and Print and Inspect report it. Assign leaves sum and
// eachColor alone; Print hands them over and then zeroes them.
void LevelData::Assign(const screwsort::LevelData& data) {
    boxData = data.boxData;
    slotsCountOfWaitingBar = data.slotsCountOfWaitingBar;
    isLayerAnim = data.isLayerAnim;
    totalSlots = data.totalSlots;
}

void LevelData::getSlots() { totalSlots = SumOfBoxSlots(boxData); }

void LevelData::Print() {
    for (eng::GameObject* g : engine().FindGameObjectsWithTag("Screw")) go.push_back(g);
    // Only three fields are filled in; the rest of this temporary keeps its defaults.
    screwsort::LevelData data;
    data.boxData = boxData;
    data.sum = sum;
    data.eachColor = eachColor;
    for (const std::string& line : data.Print()) eng::Log::Error(line);
    // data.Print worked on copies, so the component's own tallies are cleared here.
    eachColor.fill(0);
    go.clear();
    sum = 0;
}

void LevelData::Inspect(eng::Inspector& in) const {
    std::vector<nlohmann::json> boxes;
    for (const BoxData& b : boxData) {
        std::vector<int> slots;
        for (BinderType t : b.busSlots) slots.push_back(ToInt(t));
        boxes.push_back({{"busColor", ToInt(b.busColor)}, {"busSlots", slots}});
    }
    in.Raw()["boxData"] = boxes;
    in.Field("slotsCountOfWaitingBar", slotsCountOfWaitingBar);
    in.Field("isLayerAnim", isLayerAnim);
    in.Field("totalSlots", totalSlots);
}

}  // namespace screwsort::scene
