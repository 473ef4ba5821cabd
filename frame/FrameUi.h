// Small builders for the frame's UI pieces: rectangles, labels, the panel and pill looks.
#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"

namespace frame::ui {

// A UI object under `parent` with its anchor, anchored position and size (canvas units, y up).
eng::RectTransform* Rect(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 anchor,
                         eng::Vec2 pos, eng::Vec2 size);
// Fills its parent.
eng::RectTransform* Stretched(eng::Engine& e, const std::string& name, eng::GameObject* parent);
// A root screen-space canvas drawn above ordinary screens by `sortingOrder`.
eng::GameObject* ScreenCanvas(eng::Engine& e, const std::string& name, int sortingOrder);
eng::Image* AddShape(eng::GameObject* go, const eng::ShapeDef& def);
// White bold text with the app's dark outline.
eng::Text* AddLabel(eng::GameObject* go, const std::string& text, float size,
                    eng::Color outline = eng::Color::Hex(0x2a1f4a, 0.9f));

// The app's near-white dialog box: rounded, outlined, with a soft drop shadow.
eng::ShapeDef PanelShape(float w, float h);
// A gold coin with a bevel and a rim.
eng::ShapeDef CoinShape(float diameter);

}  // namespace frame::ui
