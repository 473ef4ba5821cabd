// The tool's UI pieces in its light panel style: panels, labels and pill buttons, placed by their
// centre in reference pixels from the top left of the screen (or of the parent element).
#pragma once
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/media/ui/Text.h"

namespace pinstool {

struct UiPlace {
    eng::Vec2 centre;  // reference pixels, y down, from the parent's top left
    eng::Vec2 size;
};

eng::RectTransform* UiBox(eng::Engine& e, const std::string& name, eng::GameObject* parent, UiPlace place);

// A white card with a soft outline; decoration only, taps pass through it.
eng::GameObject* MakePanel(eng::Engine& e, const std::string& name, eng::GameObject* parent, UiPlace place,
                           eng::Color fill);

eng::Text* MakeLabel(eng::Engine& e, const std::string& name, eng::GameObject* parent, UiPlace place,
                     const std::string& text, float fontSize, eng::Color colour,
                     eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);

// A pill button with a darker lip; the label is white with an outline in the button's dark tone.
eng::GameObject* MakeButton(eng::Engine& e, const std::string& name, eng::GameObject* parent, UiPlace place,
                            const std::string& label, eng::Color fill, std::function<void()> onClick);

}  // namespace pinstool
