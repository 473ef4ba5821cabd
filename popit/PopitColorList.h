// The settings every toy carries: the axis it flips about and leaves along, its dressing mode and
// one colour per bubble group.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Inspector.h"
#include "popit/rules/ToyDesign.h"

namespace popit {

using rules::GameMode;

class PopitColorList : public eng::Component {
public:
    std::string angle = "z";
    GameMode gameMode = GameMode::All;
    std::vector<eng::Color> colors;
    bool isSimpleDimpleSound = false;  // carried, read by nothing
    std::string PosAngle = "z";        // carried, read by nothing
    int toyNumber = -1;
    std::string toyName;

    std::string TypeName() const override { return "PopitColorList"; }
    void Inspect(eng::Inspector& in) const override {
        in.Field("toyNumber", toyNumber);
        in.Field("toyName", toyName);
        in.Field("angle", angle);
        in.Field("gameMode", std::string(rules::GameModeName(gameMode)));
        in.Field("groups", int(colors.size()));
    }
};

}  // namespace popit
