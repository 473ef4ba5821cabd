// A colouring picture's template: the drawing, its palette and one group of number labels per
// palette colour, as the preparation tool writes it and the colouring screen loads it.
#pragma once
#include <string>
#include <vector>

#include "colouring/rules/VectorDrawing.h"

namespace colouring {

// One region's number label: named by its place in the group, showing the group's index.
struct LabelInfo {
    std::string name;
    std::string text;
    float x = 0, y = 0;  // picture units
    float z = 0;         // depth away from the camera, label canvas units
    float scale = 1;     // uniform
};

struct ColorGroupInfo {
    Rgba32 color;                  // the group's template colour
    std::vector<int> layerIndexs;  // label k belongs to layer layerIndexs[k]
};

struct ColorGroup {
    std::string name;  // the group index when prepared
    ColorGroupInfo info;
    std::vector<LabelInfo> labels;
};

struct PictureTemplate {
    VectorDrawing drawing;
    std::vector<Rgba32> colors;  // the ColorList palette, one entry per group
    std::string textParentName;  // the label root's name: the number of regions
    std::vector<ColorGroup> groups;
};

}  // namespace colouring
