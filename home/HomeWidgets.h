// The hub's round icon buttons (a kit icon button carrying a picture made of several shapes) and
// the crossed-out mark laid over a switch that is off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/ui/Kit.h"
#include "home/HomeArt.h"

namespace home {

struct RoundIconDef {
    std::string name = "Icon";
    frame::ui::Place place{frame::ui::kCentre, {0, 0}, {150, 150}};
    eng::Color fill = frame::palette::kSecondary;
    std::vector<art::Layer> picture;  // drawn over the button's face
    std::function<void()> onClick;
};
eng::Button* MakeRoundIcon(eng::Engine& e, eng::GameObject* parent, const RoundIconDef& def);

// A red bar across `button`, named `name`; shown while the switch it marks is off.
eng::GameObject* MakeCrossMark(eng::Engine& e, eng::GameObject* button, const std::string& name);

}  // namespace home
