// `LevelData`: the component on a level's root object, carrying the template's boxes and bar size.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screwsort/rules/LevelData.h"

namespace screwsort::scene {

class LevelData : public eng::Component {
public:
    std::vector<BoxData> boxData;
    int slotsCountOfWaitingBar = 5;
    bool isLayerAnim = false;
    int totalSlots = 0;
    int sum = 0;
    std::array<int, kColorNameCount> eachColor{};
    std::vector<eng::Ref<eng::GameObject>> go;  // the objects tagged "Screw" that Print collected

    void Assign(const screwsort::LevelData& data);
    // Authoring aids: totalSlots from the box slots; the box slot counts logged as errors.
    void getSlots();
    void Print();

    void Inspect(eng::Inspector& in) const override;
};

}  // namespace screwsort::scene
