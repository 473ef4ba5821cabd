// What a pin object knows of itself (number and colour) and how it reports a tap: the handler gets
// the pin's name and world position, and pins without a handler (the reader's) take no taps.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "pinstool/rules/PinColour.h"

namespace pinstool {

class PinButton : public eng::Component {
public:
    int number = 0;
    colour tint;
    std::function<void(const std::string& pinName, eng::Vec2 pinPosition)> onPressed;

    bool WantsPointerEvents() const override { return static_cast<bool>(onPressed); }
    void OnPointerClick(const eng::PointerEvent&) override;
    void Inspect(eng::Inspector& in) const override;
};

}  // namespace pinstool
