// Small builders for the Torvix HUD: rectangles, labels, shapes, pill buttons and panels.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"

namespace screwsort::ui {

// A UI object under `parent` (canvas units, y up, anchor fractions of the parent).
eng::RectTransform* Rect(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 anchor,
                         eng::Vec2 pos, eng::Vec2 size);
eng::RectTransform* Stretched(eng::Engine& e, const std::string& name, eng::GameObject* parent);
// A decorative image: it takes no touches.
eng::Image* Shape(eng::GameObject* go, const eng::ShapeDef& def);
eng::Text* Label(eng::GameObject* go, const std::string& text, float size,
                 eng::Color outline = eng::Color::Hex(0x2a1f4a, 0.9f), float outlineWidth = 5);
// A bright pill with a darker lip, a press scale and a label.
eng::Button* PillButton(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                        eng::Vec2 size, eng::Color fill, const std::string& text,
                        std::function<void()> onClick);

// The near-white dialog panel and the dimmed backdrop behind it.
eng::ShapeDef PanelShape(float w, float h);
eng::ShapeDef Backdrop();
// A full-screen dimmed layer named `name` under `parent` that swallows touches.
eng::GameObject* BackdropLayer(eng::Engine& e, eng::GameObject* parent, const char* name, float alpha);
eng::ShapeDef Ribbon(float w, float h, eng::Color c);

// Pops a panel in from nothing (out-back), on unscaled time so it works while the game is frozen.
void PopIn(eng::GameObject* go, float duration = 0.35f);

}  // namespace screwsort::ui
