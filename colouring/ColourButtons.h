// The colour buttons of the colouring screen: a round swatch (its image colour is the colour),
// child 0 the remaining-regions fill, child 1 the number with the tick under it. Kept apart so it
// can move onto the shared UI kit.
#pragma once
#include <functional>

#include "colouring/rules/Rgba32.h"
#include "engine/core/Engine.h"
#include "engine/media/ui/Button.h"

namespace colouring {

inline constexpr float kColourButtonSize = 132;  // canvas units (reference pixels)

// A button under `parent` at `pos` (anchored position), not yet styled.
eng::Button* CreateColourButton(eng::Engine& e, eng::GameObject* parent, eng::Vec2 pos);
// Name, colours, number, text colour by brightness and the click action (replacing older ones).
void ChangeButtonStats(eng::Button& button, RgbaF colour, std::function<void()> onClick);
// The remaining-regions fill (1: none coloured yet); at 0 the number hides and the tick shows.
void SetButtonRemaining(eng::Button& button, float fill);

}  // namespace colouring
