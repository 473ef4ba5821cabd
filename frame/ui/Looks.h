// The kit's shapes: the one panel, backdrop, ribbon, button and coin looks of the art direction.
// Each returns a ShapeDef sized in texels (one texel per canvas unit on a UI image); adjust fields
// after for a one-off.
#pragma once
#include "engine/media/render/ShapeDef.h"

namespace frame::ui {

// Near-white rounded panel: 44 corner radius, a 6 outline, a soft drop shadow.
eng::ShapeDef PanelShape(float w, float h);
// The dimmed backdrop behind dialogs (stretched over the screen).
eng::ShapeDef BackdropShape(float alpha);
// A bright title banner with a lip, bevel and outline in darker tones of `c`.
eng::ShapeDef RibbonShape(float w, float h, eng::Color c);
// A bright pill over a darker lip (`lipHeight` texels), lit from above; corners `cornerRadius`
// (negative: a pill).
eng::ShapeDef ButtonShape(float w, float h, eng::Color fill, float lipHeight = 14, float cornerRadius = -1);
// A gold coin with a bevel and a rim.
eng::ShapeDef CoinShape(float diameter);
// A dark translucent pill with a light or gold rim: counters and toasts.
eng::ShapeDef DarkPillShape(float w, float h, eng::Color fill, eng::Color rim, float rimWidth);

}  // namespace frame::ui
