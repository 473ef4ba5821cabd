// Default colour codes and the merge of a scene palette into them.
#include "screwsort/rules/ColorTable.h"

namespace screwsort {

ColorTable DefaultColorCodes() {
    return {
        {ToInt(ColorName::Global), {255, 255, 255, 255}},
        {ToInt(ColorName::Green), {9, 255, 0, 255}},
        {ToInt(ColorName::Yellow), {255, 255, 0, 255}},
        {ToInt(ColorName::ParrotColor), {0, 255, 200, 255}},
        {ToInt(ColorName::LightBlue), {160, 255, 0, 255}},
        {ToInt(ColorName::DarkBlue), {0, 60, 255, 255}},
        {ToInt(ColorName::Purple), {156, 0, 255, 255}},
        {ToInt(ColorName::PinkShade), {255, 0, 255, 255}},
        {ToInt(ColorName::Red), {255, 47, 40, 255}},
        {ToInt(ColorName::Pink), {255, 0, 135, 255}},
        {ToInt(ColorName::Orange), {255, 152, 0, 255}},
        {ToInt(ColorName::Brown), {25, 35, 255, 255}},
    };
}

void MergeScenePalette(ColorTable& table, const std::vector<Rgba>& color) {
    // Overwrite and add are the same operation on a map keyed by index.
    for (std::size_t i = 0; i < color.size(); ++i) table[static_cast<int>(i)] = color[i];
}

std::vector<Rgba> RecommendedScenePalette() {
    return {
        {236, 240, 246, 255},  // Global: silver white
        {46, 204, 64, 255},    // Green
        {255, 214, 0, 255},    // Yellow
        {0, 214, 180, 255},    // ParrotColor: teal
        {90, 200, 255, 255},   // LightBlue
        {30, 70, 230, 255},    // DarkBlue
        {150, 60, 230, 255},   // Purple
        {240, 90, 240, 255},   // PinkShade: magenta
        {240, 45, 40, 255},    // Red
        {255, 120, 170, 255},  // Pink
        {255, 140, 0, 255},    // Orange
        {150, 90, 45, 255},    // Brown
    };
}

Rgba LookUp(const ColorTable& table, ColorName c) {
    const auto it = table.find(ToInt(c));
    return it == table.end() ? Rgba{} : it->second;
}

}  // namespace screwsort
