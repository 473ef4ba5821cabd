// The data components a colouring template carries: the palette on its root and one group's
// template colour and layer list on each label group.
#pragma once
#include <vector>

#include "colouring/rules/Rgba32.h"
#include "engine/core/Component.h"
#include "engine/core/Inspector.h"

namespace colouring {

class ColorList : public eng::Component {
public:
    std::vector<Rgba32> colors;
    void Inspect(eng::Inspector& in) const override { in.Field("colorCount", int(colors.size())); }
};

class SingleColorInfo : public eng::Component {
public:
    Rgba32 color;
    std::vector<int> layerIndexs;
    void Inspect(eng::Inspector& in) const override {
        in.Field("color", std::vector<int>{color.r, color.g, color.b, color.a});
        in.Field("layerIndexs", layerIndexs);
    }
};

}  // namespace colouring
